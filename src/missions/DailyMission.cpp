/*
 * Counts progress in the mission's record and, on the step that reaches the total, adds the reward
 * to the session's or the level's experience before raising OnComplete.
 */
#include "missions/DailyMission.h"

#include "missions/DailyMissionTypeExtensions.h"
#include "progression/LevelData.h"
#include "progression/SessionExperienceAdder.h"

namespace Quillo::DailyMissions::Core {

DailyMission::DailyMission(Levels::LevelData* levelData, Levels::SessionExperienceAdder* sessionExperienceAdder,
                           std::shared_ptr<DailyMissionModel> model)
    : _levelData(levelData), _sessionExperienceAdder(sessionExperienceAdder), _model(std::move(model)) {}

// For derived classes that supply the record later with SetModel; until then Increase does
// nothing.
DailyMission::DailyMission(Levels::LevelData* levelData, Levels::SessionExperienceAdder* sessionExperienceAdder)
    : _levelData(levelData), _sessionExperienceAdder(sessionExperienceAdder) {}

void DailyMission::Increase() {
    // Keeps the reward single: with a total of 5 the fifth call pays, and a sixth, or one on a
    // record loaded as completed, stops here.
    if (!_model || _model->CompleteCount() >= _model->TotalCount()) return;
    _model->SetCompleteCount(_model->CompleteCount() + 1);
    if (_model->CompleteCount() < _model->TotalCount()) return;
    const std::int32_t reward = _model->RewardExperienceValue();
    if (Extensions::DailyMissionTypeExtensions::IsSessionDailyMission(_model->Type())) {
        if (auto* adder = _sessionExperienceAdder.Get()) adder->AddExperience(reward);
    } else if (auto* levelData = _levelData.Get()) {
        levelData->AddExperience(reward);
    }
    OnComplete.Raise(*this);
}

}  // namespace Quillo::DailyMissions::Core
