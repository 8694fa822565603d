// Brings the walls closer together for its span: the spacing drops at creation and is given back at its middle
// pass, or when it ends early.
#pragma once

#include <cstdint>

#include "biomes/core/Biome.h"
#include "engine/Ref.h"
#include "session/KeyValueModel.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Biomes {

class DecreaseWallDistanceBiome : public Core::Biome {
public:
    using FloatTable = Core::FloatTable;

    struct Settings {
        Core::Biome::Settings biome;
        FloatTable pointsDecreaseDistance{{0, 5.0f}};
    };
    explicit DecreaseWallDistanceBiome(Settings settings)
        : Biome(settings.biome), _pointsDecreaseDistance(std::move(settings.pointsDecreaseDistance)) {}

    Core::BiomeTypes BiomeType() const override { return Core::BiomeTypes::DecreaseWallDistance; }
    bool DelayEnable() const override { return true; }

    float DecreaseDistance() const { return _decreaseDistance; }
    float Offset() const { return _offset; }

protected:
    void AdditionalInitialize(SessionContainers::ObjectsInScene& objects) override;
    void SpecificEnable() override {}
    void MiddleProcess() override;
    void SpecificDisable() override;

private:
    void GiveBack();

    FloatTable _pointsDecreaseDistance;
    float _decreaseDistance = 0.0f;
    float _offset = 0.0f;
    Engine::Ref<Walls::Core::SessionWallSpawner> _wallSpawner;
    // The spawner keeps this biome's change apart from the others', so giving it back is exact.
    Walls::Core::SessionWallSpawner::DistanceShare _share;
};

}  // namespace Quillo::Biomes
