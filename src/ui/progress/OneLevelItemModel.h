// What one level's item on the progress strip shows: the level, how far the player got through it, its reward.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "progression/RewardType.h"

namespace Quillo::UI::Progress {

class OneLevelItemModel {
public:
    // Shape when the level opens no reward.
    Rewards::RewardType Type = Rewards::RewardType::Shape;
    std::int32_t NumberOfLevel = 0;
    std::shared_ptr<const Engine::Texture> RewardSprite3D;
    std::shared_ptr<const Engine::Texture> RewardSprite2D;
    std::optional<std::string> RewardName;
    // Tints once the level is reached: the 3D picture's (the figure colour for a form), the icon's.
    glm::vec4 ColorSprite3D{1.0f};
    glm::vec4 ColorSprite2D{1.0f};
    bool IsAchieved = false;
    // The bar's fill, 0 to 100.
    float AchievePercent = 0.0f;
    // Only on the current level's item, and none there at the last level.
    std::optional<std::int32_t> ToNextLevelExp;
};

}  // namespace Quillo::UI::Progress
