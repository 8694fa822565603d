// The read-only face shared by every record that opens at a player level (forms, wall skins, palettes).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "progression/RewardType.h"

namespace Quillo::Rewards {

// Holders never own a reward: the catalogue that authored it does.
class IReward {
public:
    virtual ~IReward() = default;

    virtual Quillo::Rewards::RewardType RewardType() const = 0;
    virtual std::int32_t OpeningLevel() const = 0;
    virtual const std::shared_ptr<const Engine::Texture>& Icon() const = 0;
    virtual const std::shared_ptr<const Engine::Texture>& Icon3D() const = 0;
    virtual const std::string& Name() const = 0;

protected:
    IReward() = default;
    IReward(const IReward&) = default;
    IReward& operator=(const IReward&) = default;
};

}  // namespace Quillo::Rewards
