// The authored values of the biome templates: what the content file holds and each biome kind is built with.
#pragma once

#include <cstdint>
#include <vector>

#include "cameras/TrackingCameraPositions.h"
#include "session/KeyValueModel.h"

namespace Quillo::Biomes::Core {

// The authored values every biome template has.
struct BiomeSettings {
    std::int32_t minMaxLifetimePoints = 1;
    std::int32_t maxMaxLifetimePoints = 1;
    std::int32_t pointsForAppearance = 0;
    std::int32_t appearenceCoefficient = 40;
};

// The camera shake of one step of the shake biome's table.
struct ShakePower {
    float Power = 0.3f;  // the jitter radius
    float Speed = 3.0f;  // the jitter speed
};

// Per run points: the camera views to pick from, the shake, the distance taken off between walls.
using PositionsTable = Common::KeyValueTable<std::int32_t, std::vector<Cameras::TrackingCameraPositions>>;
using ShakePowerTable = Common::KeyValueTable<std::int32_t, ShakePower>;
using FloatTable = Common::KeyValueTable<std::int32_t, float>;

}  // namespace Quillo::Biomes::Core
