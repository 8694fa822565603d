/*
 * Keeps the next level's need and the experience still missing, and announces each recalculation.
 * HandleStart computes once and then subscribes to experience changes; HandleDestroy ends the
 * subscription.
 */
#include "progression/SessionRewardMeter.h"

#include <algorithm>
#include <limits>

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
    // Drops an earlier subscription first, so starting twice does not recalculate twice for each
    // change.
    levels->OnExperienceChange.Unsubscribe(&_experienceToken);
    // The callback captures this object, so it must be unsubscribed before the object goes away.
    _experienceToken = levels->OnExperienceChange.Subscribe([this](bool isLevelUp) { Calculate(isLevelUp); });
}

void SessionRewardMeter::HandleDestroy() {
    if (auto* levels = _levelData.Get()) levels->OnExperienceChange.Unsubscribe(&_experienceToken);
    _experienceToken = {};
}

void SessionRewardMeter::OnDestroy() { HandleDestroy(); }

// The flag is not needed, as LevelData stores the new level and experience before raising the
// event.
void SessionRewardMeter::Calculate(bool /*isLevelUp*/) {
    const auto* levels = _levelData.Get();
    if (!levels) return;
    const auto next = levels->GetNextLevel();
    // With a need of 100 and 30 experience, 70 remain; with 130 carried over from a large gain,
    // the result is -30. With no next level the need counts as 0.
    _rightValue = next ? std::optional<std::int32_t>(next->ExperienceNeeded()) : std::nullopt;
    // In 64 bits and held to the 32-bit range: the need and the experience may lie at opposite ends of it.
    const std::int64_t remaining = std::int64_t{_rightValue.value_or(0)} - levels->CurrentExperience();
    _remainingPointsToNextReward = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        remaining, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    OnMeterCalculate.Raise();
}

}  // namespace Quillo::Rewards
