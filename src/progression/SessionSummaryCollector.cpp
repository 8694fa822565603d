/*
 * Gathers a run's statistics in two ways: the counting methods are called directly, while
 * experience payments and completed missions arrive through event subscriptions held between
 * HandleStart and HandleEnd. Awake has to run before HandleStart, because it builds the callback
 * that HandleStart subscribes for missions. HandleEnd leaves the numbers standing, so they can be
 * read until the next HandleStart clears them. Running totals go through SaturatedSum.
 */
#include "progression/SessionSummaryCollector.h"

#include <algorithm>
#include <limits>

#include "engine/RequiredRef.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "missions/DailyMission.h"
#include "progression/SessionExperienceAdder.h"

namespace Quillo::Statistics {

void SessionSummaryCollector::SetActiveDailyMissionsContainer(
    DailyMissions::Core::ActiveDailyMissionsContainer* container) {
    _activeDailyMissionsContainer = container;
}

void SessionSummaryCollector::Awake() {
    Engine::RequireRef(*this, _sessionExperienceAdder, "sessionExperienceAdder");
    Engine::RequireRef(*this, _activeDailyMissionsContainer, "activeDailyMissionsContainer");
    // The callback captures this, so StopFollowing has to unsubscribe it before the collector goes
    // away. A mission without a model still counts as completed but adds 0 experience.
    _increaseCompleteDMCountAction = [this](DailyMissions::Core::DailyMission& mission) {
        _completeDailyMissionsStatistic.Count = SaturatedSum(_completeDailyMissionsStatistic.Count, 1);
        const auto& model = mission.Model();
        _completeDailyMissionsStatistic.Reward =
            SaturatedSum(_completeDailyMissionsStatistic.Reward, model ? model->RewardExperienceValue() : 0);
    };
}

void SessionSummaryCollector::HandleStart() {
    // A start without an end in between must not count payments twice.
    StopFollowing();
    if (auto* adder = _sessionExperienceAdder.Get())
        _addExperienceToken = adder->OnAddExperience.Subscribe(
            [this](std::int32_t amount) { _earnedExperience = SaturatedSum(_earnedExperience, amount); });
    if (auto* container = _activeDailyMissionsContainer.Get(); container && _increaseCompleteDMCountAction)
        _increaseCompleteDMCountToken = container->OnMissionComplete.Subscribe(_increaseCompleteDMCountAction);
    _passedWallsStatistics = {};
    _soCloseStatistics = {};
    _maxComboStatistic = {};
    _completeDailyMissionsStatistic = {};
    _earnedExperience = 0;
    _soCloseCombo = 0;
}

void SessionSummaryCollector::HandleEnd() {
    // The payment comes before StopFollowing so that, if it is announced through OnAddExperience,
    // _earnedExperience still includes it. Without an adder the combo's reward stays 0.
    if (auto* adder = _sessionExperienceAdder.Get())
        _maxComboStatistic.Reward = adder->AddForCombo(_passedWallsStatistics.Count, _maxComboStatistic.Count);
    StopFollowing();
}

void SessionSummaryCollector::IncreaseSoCloseCombo() {
    _soCloseCombo = SaturatedSum(_soCloseCombo, 1);
    // The best combo only grows within a run: a streak of 3, a reset and a streak of 2 leave it at
    // 3.
    if (_maxComboStatistic.Count < _soCloseCombo) _maxComboStatistic.Count = _soCloseCombo;
}

void SessionSummaryCollector::OnDestroy() { StopFollowing(); }

void SessionSummaryCollector::StopFollowing() {
    if (auto* adder = _sessionExperienceAdder.Get()) adder->OnAddExperience.Unsubscribe(&_addExperienceToken);
    // Emptying the token even when its source is gone keeps a repeated call, such as HandleEnd
    // followed by OnDestroy, from using an old one.
    _addExperienceToken = {};
    if (auto* container = _activeDailyMissionsContainer.Get())
        container->OnMissionComplete.Unsubscribe(&_increaseCompleteDMCountToken);
    _increaseCompleteDMCountToken = {};
}

// Summed in 64 bits and held within the 32-bit range, as the level store holds experience.
std::int32_t SessionSummaryCollector::SaturatedSum(std::int32_t sum, std::int64_t amount) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(sum) + amount,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void SessionSummaryCollector::Add(Statistic& statistic, std::int32_t reward) {
    statistic.Count = SaturatedSum(statistic.Count, 1);
    statistic.Reward = SaturatedSum(statistic.Reward, reward);
}

}  // namespace Quillo::Statistics
