// The wall skins; the preference store and authored data keep the values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

inline constexpr std::int32_t WallSkinsCount = 11;

// The skin's name as content and texture names spell it ("Bricks"); "Unknown" for a number that names none.
std::string_view ToString(WallSkins skin);
std::optional<WallSkins> WallSkinFromString(std::string_view name);

}  // namespace Quillo::Walls::Textures
