// Swings the tracking camera into one of the views authored for the run's points, and back when it ends. A
// view asked for while the camera is still on its way back from an earlier one waits until the camera rests.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "biomes/core/Biome.h"
#include "cameras/TrackingCameraPositions.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"

namespace Quillo::Cameras {
class TrackingCameraMover;
}

namespace Quillo::Biomes {

class ChangeCameraViewBiome : public Core::Biome {
public:
    using PositionsTable = Core::PositionsTable;

    struct Settings {
        Core::Biome::Settings biome;
        PositionsTable pointsPositions{{0, {Cameras::TrackingCameraPositions::LeftUpCorner}}};
    };
    explicit ChangeCameraViewBiome(Settings settings)
        : Biome(settings.biome), _pointsPositions(std::move(settings.pointsPositions)) {}

    Core::BiomeTypes BiomeType() const override { return Core::BiomeTypes::ChangeCameraView; }
    bool DelayEnable() const override { return false; }

    const std::vector<Cameras::TrackingCameraPositions>& Positions() const { return _positions; }

protected:
    void AdditionalInitialize(SessionContainers::ObjectsInScene& objects) override;
    void SpecificEnable() override;
    void SpecificDisable() override;
    // Plays a waiting view once the camera is back at rest.
    void Update() override;

private:
    void TryPlayPendingView();

    PositionsTable _pointsPositions;
    std::vector<Cameras::TrackingCameraPositions> _positions;
    Engine::Ref<Cameras::TrackingCameraMover> _trackingCamera;
    // The drawn view, until the camera has taken it.
    std::optional<Cameras::TrackingCameraPositions> _pendingView;
};

}  // namespace Quillo::Biomes
