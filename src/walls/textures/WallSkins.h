// The wall skins; the preference store and authored data keep the values.
#pragma once

#include <cstdint>

namespace Quillo::Walls::Textures {

enum class WallSkins : std::int32_t {
    Default = 0,
    Bricks = 1,
    Stars = 2,
    Cage = 3,
    Plaid = 4,
    Camo = 5,
    Fragments = 6,
    Glitch = 7,
    Waves = 8,
    Wood = 9,
    Metal = 10,
};

}  // namespace Quillo::Walls::Textures
