// Shakes the tracking camera with the strength authored for the run's points; stops on pause, goes on at resume.
#pragma once

#include <cstdint>
#include <functional>

#include "biomes/core/Biome.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"
#include "session/PauseController.h"

namespace Quillo::Cameras {
class TrackingCameraMover;
}
namespace Quillo::Session {
class PauseController;
}

namespace Quillo::Biomes {

class ShakeCameraBiome : public Core::Biome {
public:
    using ShakePower = Core::ShakePower;
    using ShakePowerTable = Core::ShakePowerTable;

    struct Settings {
        Core::Biome::Settings biome;
        // By default a single row, from 0 points, with the default strength.
        ShakePowerTable pointsShakePower{{0, ShakePower{}}};
    };
    // The table is moved out of the by-value settings after the base has taken its own part.
    explicit ShakeCameraBiome(Settings settings)
        : Biome(settings.biome), _pointsShakePower(std::move(settings.pointsShakePower)) {}

    Core::BiomeTypes BiomeType() const override { return Core::BiomeTypes::ShakeCamera; }
    // Without a delay, Initialize enables the biome straight after AdditionalInitialize, so the
    // references and the strength have to be ready by then.
    bool DelayEnable() const override { return false; }

    // Holds the default strength until AdditionalInitialize has looked up the one for the points.
    const ShakePower& ShakePowerSpeed() const { return _shakePowerSpeed; }

protected:
    void AdditionalInitialize(SessionContainers::ObjectsInScene& objects) override;
    void SpecificEnable() override;
    void SpecificDisable() override;

private:
    ShakePowerTable _pointsShakePower;
    ShakePower _shakePowerSpeed;
    Engine::Ref<Cameras::TrackingCameraMover> _trackingCamera;
    Engine::Ref<Session::PauseController> _pauseController;
    // Set on enabling; the first shake and the resume handler run this same call.
    std::function<void()> _shakeOnAction;
    // The stop token belongs to the pause's start and the shake token to its end. SpecificEnable
    // fills them and SpecificDisable hands them back.
    Engine::EventToken _stopToken;
    Engine::EventToken _shakeToken;
};

}  // namespace Quillo::Biomes
