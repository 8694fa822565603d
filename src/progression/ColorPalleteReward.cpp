/*
 * Lets code that holds just an IReward recognise a palette.
 */
#include "progression/ColorPalleteReward.h"

namespace Quillo::Colors {

Rewards::RewardType ColorPalleteReward::RewardType() const { return Rewards::RewardType::ColorPallete; }

}  // namespace Quillo::Colors
