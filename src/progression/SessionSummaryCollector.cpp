#include "progression/SessionSummaryCollector.h"

#include "progression/SessionExperienceAdder.h"

namespace Quillo::Statistics {

void SessionSummaryCollector::HandleStart() {
    // A start without an end in between must not count payments twice.
    StopFollowingExperience();
    if (auto* adder = _sessionExperienceAdder.Get())
        _addExperienceToken =
            adder->OnAddExperience.Subscribe([this](std::int32_t amount) { _earnedExperience += amount; });
    _passedWallsStatistics = {};
    _soCloseStatistics = {};
    _maxComboStatistic = {};
    _completeDailyMissionsStatistic = {};
    _earnedExperience = 0;
    _soCloseCombo = 0;
}

void SessionSummaryCollector::HandleEnd() {
    if (auto* adder = _sessionExperienceAdder.Get())
        _maxComboStatistic.Reward = adder->AddForCombo(_passedWallsStatistics.Count, _maxComboStatistic.Count);
    StopFollowingExperience();
}

void SessionSummaryCollector::IncreaseSoCloseCombo() {
    ++_soCloseCombo;
    if (_maxComboStatistic.Count < _soCloseCombo) _maxComboStatistic.Count = _soCloseCombo;
}

void SessionSummaryCollector::CountCompletedMission(std::int32_t rewardExperienceValue) {
    _completeDailyMissionsStatistic.Count += 1;
    _completeDailyMissionsStatistic.Reward += rewardExperienceValue;
}

void SessionSummaryCollector::OnDestroy() { StopFollowingExperience(); }

void SessionSummaryCollector::StopFollowingExperience() {
    if (auto* adder = _sessionExperienceAdder.Get()) adder->OnAddExperience.Unsubscribe(&_addExperienceToken);
    _addExperienceToken = {};
}

}  // namespace Quillo::Statistics
