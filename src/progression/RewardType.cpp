/*
 * Converts reward kinds to names and back through one table.
 */
#include "progression/RewardType.h"

#include <array>

namespace Quillo::Rewards {
namespace {
// Indexed by the enum's value, so the order must match it: Skin is 1 and stands second.
constexpr std::array<std::string_view, 3> Names{"Shape", "Skin", "ColorPallete"};
}

std::string_view ToString(RewardType type) {
    const auto index = static_cast<std::int32_t>(type);
    // A value of 3 gives "Unknown", which RewardTypeFromString does not turn back into a kind.
    if (index < 0 || index >= static_cast<std::int32_t>(Names.size())) return "Unknown";
    return Names[static_cast<std::size_t>(index)];
}

std::optional<RewardType> RewardTypeFromString(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<RewardType>(i);
    return std::nullopt;
}

}  // namespace Quillo::Rewards
