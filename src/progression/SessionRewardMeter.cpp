#include "progression/SessionRewardMeter.h"

#include "engine/RequiredRef.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"

namespace Quillo::Rewards {

SessionRewardMeter::SessionRewardMeter(RewardData* rewardData, Levels::LevelData* levelData)
    : _rewardData(rewardData), _levelData(levelData) {}

void SessionRewardMeter::Awake() {
    Engine::RequireRef(*this, _rewardData, "rewardData");
    Engine::RequireRef(*this, _levelData, "levelData");
}

void SessionRewardMeter::HandleStart() {
    Calculate(false);
    auto* levels = _levelData.Get();
    if (!levels) return;
    levels->OnExperienceChange.Unsubscribe(&_experienceToken);
    _experienceToken = levels->OnExperienceChange.Subscribe([this](bool isLevelUp) { Calculate(isLevelUp); });
}

void SessionRewardMeter::HandleDestroy() {
    if (auto* levels = _levelData.Get()) levels->OnExperienceChange.Unsubscribe(&_experienceToken);
    _experienceToken = {};
}

void SessionRewardMeter::OnDestroy() { HandleDestroy(); }

void SessionRewardMeter::Calculate(bool /*isLevelUp*/) {
    const auto* levels = _levelData.Get();
    if (!levels) return;
    const auto next = levels->GetNextLevel();
    _rightValue = next ? std::optional<std::int32_t>(next->ExperienceNeeded()) : std::nullopt;
    _remainingPointsToNextReward = _rightValue.value_or(0) - levels->CurrentExperience();
    OnMeterCalculate.Raise();
}

}  // namespace Quillo::Rewards
