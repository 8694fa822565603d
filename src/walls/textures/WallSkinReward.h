// A wall skin that opens at a player level: the skin record with its opening level, served as a reward.
#pragma once

#include <cstdint>
#include <utility>

#include "progression/IReward.h"
#include "walls/textures/WallSkin.h"

namespace Quillo::Walls::Textures {

class WallSkinReward : public WallSkin, public Rewards::IReward {
public:
    WallSkinReward() = default;
    WallSkinReward(WallSkin skin, std::int32_t cost) : WallSkin(std::move(skin)), _cost(cost) {}

    const Image& Icon() const override { return WallSkin::Icon(); }
    const Image& Icon3D() const override { return WallSkin::Icon3D(); }
    const std::string& Name() const override { return WallSkin::Name(); }
    Rewards::RewardType RewardType() const override;
    std::int32_t OpeningLevel() const override { return _cost; }

private:
    std::int32_t _cost = 0;
};

}  // namespace Quillo::Walls::Textures
