// A palette that opens at a player level: the palette record with its opening level, served as a reward.
#pragma once

#include <cstdint>

#include "progression/ColorPallete.h"
#include "progression/IReward.h"

namespace Quillo::Colors {

class ColorPalleteReward : public ColorPallete, public Rewards::IReward {
public:
    ColorPalleteReward() = default;
    ColorPalleteReward(ColorPallete pallete, std::int32_t cost) : ColorPallete(std::move(pallete)), _cost(cost) {}

    const Image& Icon() const override { return ColorPallete::Icon(); }
    const Image& Icon3D() const override { return ColorPallete::Icon3D(); }
    const std::string& Name() const override { return ColorPallete::Name(); }
    Rewards::RewardType RewardType() const override;
    std::int32_t OpeningLevel() const override { return _cost; }

private:
    std::int32_t _cost = 0;
};

}  // namespace Quillo::Colors
