// The run's statistics: walls passed, near misses, best combo, missions, and all experience earned.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/StatisticModel.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IStartSessionHandler.h"

namespace Quillo::Statistics {

class SessionSummaryCollector : public Engine::Component,
                                public Session::Interfaces::IStartSessionHandler,
                                public Session::Interfaces::IEndSessionHandler {
public:
    using Statistic = StatisticModel<std::int32_t, std::int32_t>;

    void SetSessionExperienceAdder(Levels::SessionExperienceAdder* adder) { _sessionExperienceAdder = adder; }

    // Starts counting afresh: every statistic and the combo back to 0, experience payments followed.
    void HandleStart() override;
    // Pays the best combo's experience, then stops following payments.
    void HandleEnd() override;

    void IncreaseSoCloseCombo();
    void ResetSoCloseCombo() { _soCloseCombo = 0; }
    // The mission counter: one more completed mission and its reward. The missions container calls it
    // once it exists.
    void CountCompletedMission(std::int32_t rewardExperienceValue);

    // The wall handlers add to the first two as walls are passed.
    Statistic& PassedWallsStatistics() { return _passedWallsStatistics; }
    const Statistic& PassedWallsStatistics() const { return _passedWallsStatistics; }
    Statistic& SoCloseStatistics() { return _soCloseStatistics; }
    const Statistic& SoCloseStatistics() const { return _soCloseStatistics; }
    const Statistic& MaxComboStatistic() const { return _maxComboStatistic; }
    const Statistic& CompleteDailyMissionsStatistic() const { return _completeDailyMissionsStatistic; }
    std::int32_t EarnedExperience() const { return _earnedExperience; }
    std::int32_t SoCloseCombo() const { return _soCloseCombo; }

protected:
    void OnDestroy() override;

private:
    void StopFollowingExperience();

    Engine::Ref<Levels::SessionExperienceAdder> _sessionExperienceAdder;
    std::int32_t _soCloseCombo = 0;
    Statistic _passedWallsStatistics;
    Statistic _soCloseStatistics;
    Statistic _maxComboStatistic;
    Statistic _completeDailyMissionsStatistic;
    std::int32_t _earnedExperience = 0;
    Engine::EventToken _addExperienceToken;
};

}  // namespace Quillo::Statistics
