// The kinds of biome; authored and compared by their integer values.
#pragma once

#include <cstdint>
#include <string_view>

namespace Quillo::Biomes::Core {

enum class BiomeTypes : std::int32_t {
    IncreaseSpeed = 0,
    DecreaseWallDistance = 1,
    InvisibleWallsBiome = 2,
    ChangeCameraView = 3,
    ShakeCamera = 4,
};

// The kind's name, for logs and traces.
constexpr std::string_view ToString(BiomeTypes type) {
    switch (type) {
        case BiomeTypes::IncreaseSpeed: return "IncreaseSpeed";
        case BiomeTypes::DecreaseWallDistance: return "DecreaseWallDistance";
        case BiomeTypes::InvisibleWallsBiome: return "InvisibleWallsBiome";
        case BiomeTypes::ChangeCameraView: return "ChangeCameraView";
        case BiomeTypes::ShakeCamera: return "ShakeCamera";
    }
    return "Unknown";
}

}  // namespace Quillo::Biomes::Core
