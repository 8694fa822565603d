// Measures, during a run, how much experience is still missing to the next level, for the HUD's meter.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/interfaces/IDestroySessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Levels {
class LevelData;
}

namespace Quillo::Rewards {

class RewardData;

class SessionRewardMeter : public Engine::Component,
                           public Session::Interfaces::IStartSessionHandler,
                           public Session::Interfaces::IDestroySessionHandler {
public:
    SessionRewardMeter() = default;
    SessionRewardMeter(RewardData* rewardData, Levels::LevelData* levelData);

    // The next level's need; none at the last level.
    std::optional<std::int32_t> RightValue() const { return _rightValue; }
    std::int32_t RemainingPointsToNextReward() const { return _remainingPointsToNextReward; }

    void HandleStart() override;
    void HandleDestroy() override;

    // Raised after every recalculation.
    Engine::Event<> OnMeterCalculate;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Calculate(bool isLevelUp);

    Engine::Ref<RewardData> _rewardData;
    Engine::Ref<Levels::LevelData> _levelData;
    std::optional<std::int32_t> _rightValue;
    std::int32_t _remainingPointsToNextReward = 0;
    Engine::EventToken _experienceToken;
};

}  // namespace Quillo::Rewards
