/*
 * Reports a wall skin opened by level as a skin reward.
 */
#include "walls/textures/WallSkinReward.h"

namespace Quillo::Walls::Textures {

Rewards::RewardType WallSkinReward::RewardType() const { return Rewards::RewardType::Skin; }

}  // namespace Quillo::Walls::Textures
