// The kinds of reward a level can open; saved and analytics data use the values and names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillo::Rewards {

enum class RewardType : std::int32_t {
    Shape = 0,
    Skin = 1,
    ColorPallete = 2,
};

// "Shape", "Skin" or "ColorPallete", as the analytics events send it.
std::string_view ToString(RewardType type);
std::optional<RewardType> RewardTypeFromString(std::string_view name);

}  // namespace Quillo::Rewards
