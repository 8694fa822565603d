// Fills the daily missions at start, from the save file and with new ones, and replaces completed missions
// when their cooling-off time has passed.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "missions/DailyMission.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::DailyMissions::Core {

class ActiveDailyMissionsContainer;
class DailyMissionFactory;

class DailyMissionCreator : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<DailyMissionFactory> dailyMissionFactory;
        Engine::Ref<ActiveDailyMissionsContainer> activeDailyMissionsContainer;
    };
    // Which mission to replace, and when.
    struct Replacement {
        MissionId id;
        DateTime date;
    };

    DailyMissionCreator() = default;
    explicit DailyMissionCreator(Settings settings);

    // Replaces every mission by a new random one (the developer panel). Pending replacements of the removed
    // missions are left; each is dropped when it falls due.
    void GenerateNewMissions();

    const std::vector<Replacement>& PendingReplacements() const { return _reloadDailyMissionsTime; }
    const std::vector<Replacement>& QueuedReplacements() const { return _queueReloadDailyMissionsTime; }

    // Where the saved missions come from; none: the creator makes new ones.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    void LoadSavedMissions();
    void FillUp();
    void MissionComplete(DailyMission& mission);
    // Replaces the missions whose time has come and drops the replacements done or left without a mission.
    void ReplaceDue(ActiveDailyMissionsContainer& container, const DailyMissionFactory& factory, const DateTime& now);

    Settings _settings;
    std::vector<Replacement> _reloadDailyMissionsTime;
    std::vector<Replacement> _queueReloadDailyMissionsTime;
    Engine::EventToken _missionCompleteToken;
};

}  // namespace Quillo::DailyMissions::Core
