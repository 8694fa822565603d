/*
 * Converts between wall skins and their names through one table. Its order must follow the enum
 * values, since the value serves as the index: 3 gives "Cage", and "Cage" gives 3 back. Matching
 * is exact, including case.
 */
#include "walls/textures/WallSkins.h"

#include <array>

namespace Quillo::Walls::Textures {
namespace {
constexpr std::array<std::string_view, WallSkinsCount> Names{"Default",   "Bricks", "Stars", "Cage", "Plaid", "Camo",
                                                             "Fragments", "Glitch", "Waves", "Wood", "Metal"};
}

std::string_view ToString(WallSkins skin) {
    const auto index = static_cast<std::int32_t>(skin);
    // An enum can hold a number outside its list, so the index is checked first; -1 and 11 both
    // give "Unknown".
    if (index < 0 || index >= WallSkinsCount) return "Unknown";
    return Names[static_cast<std::size_t>(index)];
}

std::optional<WallSkins> WallSkinFromString(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<WallSkins>(i);
    return std::nullopt;
}

}  // namespace Quillo::Walls::Textures
