// A live daily mission: progresses its record, pays its reward once and announces its completion.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "missions/DailyMissionModel.h"
#include "missions/MissionId.h"

namespace Quillo::Levels {
class LevelData;
class SessionExperienceAdder;
}  // namespace Quillo::Levels

namespace Quillo::DailyMissions::Core {

class DailyMission {
public:
    // The record is shared with the save store's mission list, so progress reaches the file with the next save.
    DailyMission(Levels::LevelData* levelData, Levels::SessionExperienceAdder* sessionExperienceAdder,
                 std::shared_ptr<DailyMissionModel> model);
    virtual ~DailyMission() = default;
    DailyMission(const DailyMission&) = delete;
    DailyMission& operator=(const DailyMission&) = delete;

    const std::shared_ptr<DailyMissionModel>& Model() const { return _model; }
    MissionId Id() const { return _id; }

    // Releases the mission's subscriptions; the container calls it when it removes the mission.
    virtual void Dispose() {}

    // Raised once, when the count reaches the total.
    Engine::Event<DailyMission&> OnComplete;

protected:
    DailyMission(Levels::LevelData* levelData, Levels::SessionExperienceAdder* sessionExperienceAdder);
    void SetModel(std::shared_ptr<DailyMissionModel> model) { _model = std::move(model); }
    // One step of progress; the step that completes the mission pays its reward, then raises OnComplete.
    void Increase();

private:
    Engine::Ref<Levels::LevelData> _levelData;
    Engine::Ref<Levels::SessionExperienceAdder> _sessionExperienceAdder;
    std::shared_ptr<DailyMissionModel> _model;
    MissionId _id = MissionId::NewRandom();
};

}  // namespace Quillo::DailyMissions::Core
