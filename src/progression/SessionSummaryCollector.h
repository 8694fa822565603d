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

namespace Quillo::DailyMissions::Core {
class ActiveDailyMissionsContainer;
class DailyMission;
}  // namespace Quillo::DailyMissions::Core

namespace Quillo::Statistics {

class SessionSummaryCollector : public Engine::Component,
                                public Session::Interfaces::IStartSessionHandler,
                                public Session::Interfaces::IEndSessionHandler {
public:
    using Statistic = StatisticModel<std::int32_t, std::int32_t>;

    void SetSessionExperienceAdder(Levels::SessionExperienceAdder* adder) { _sessionExperienceAdder = adder; }
    void SetActiveDailyMissionsContainer(DailyMissions::Core::ActiveDailyMissionsContainer* container);

    // Starts counting afresh: every statistic and the combo back to 0, payments and completed missions followed.
    void HandleStart() override;
    // Pays the best combo's experience, then stops following payments and missions.
    void HandleEnd() override;

    void IncreaseSoCloseCombo();
    void ResetSoCloseCombo() { _soCloseCombo = 0; }
    // What the wall handlers count at each pass. Sums stop at the 32-bit limits instead of wrapping.
    void CountPassedWall(std::int32_t reward) { Add(_passedWallsStatistics, reward); }
    void CountSoClose(std::int32_t reward) { Add(_soCloseStatistics, reward); }

    Statistic& PassedWallsStatistics() { return _passedWallsStatistics; }
    const Statistic& PassedWallsStatistics() const { return _passedWallsStatistics; }
    Statistic& SoCloseStatistics() { return _soCloseStatistics; }
    const Statistic& SoCloseStatistics() const { return _soCloseStatistics; }
    const Statistic& MaxComboStatistic() const { return _maxComboStatistic; }
    const Statistic& CompleteDailyMissionsStatistic() const { return _completeDailyMissionsStatistic; }
    std::int32_t EarnedExperience() const { return _earnedExperience; }
    std::int32_t SoCloseCombo() const { return _soCloseCombo; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::int32_t SaturatedSum(std::int32_t sum, std::int64_t amount);
    static void Add(Statistic& statistic, std::int32_t reward);
    void StopFollowing();

    Engine::Ref<Levels::SessionExperienceAdder> _sessionExperienceAdder;
    Engine::Ref<DailyMissions::Core::ActiveDailyMissionsContainer> _activeDailyMissionsContainer;
    std::int32_t _soCloseCombo = 0;
    Statistic _passedWallsStatistics;
    Statistic _soCloseStatistics;
    Statistic _maxComboStatistic;
    Statistic _completeDailyMissionsStatistic;
    std::int32_t _earnedExperience = 0;
    Engine::EventToken _addExperienceToken;
    // The mission counter, made once so that exactly it can be unsubscribed.
    Engine::Event<DailyMissions::Core::DailyMission&>::Callback _increaseCompleteDMCountAction;
    Engine::EventToken _increaseCompleteDMCountToken;
};

}  // namespace Quillo::Statistics
