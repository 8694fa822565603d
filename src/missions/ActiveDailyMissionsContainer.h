// Owns the live daily missions in display order, dates their replacement at completion and keeps the save
// store's mission list in step.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "missions/DailyMission.h"

namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::DailyMissions::Core {

class ActiveDailyMissionsContainer : public Engine::Component {
public:
    struct Settings {
        // The possible cooling-off times in seconds, one drawn at every completion; content makes sure there
        // is at least one, each above 0.
        std::vector<std::int32_t> reloadValueInSeconds;
        std::int32_t maxMissionsCount = 3;
    };
    ActiveDailyMissionsContainer() = default;
    explicit ActiveDailyMissionsContainer(Settings settings) : _settings(std::move(settings)) {}

    // Inserts at index (appends without one, or past the end), follows its completion and stores the list.
    MissionId AddDailyMission(std::unique_ptr<DailyMission> mission, std::optional<std::size_t> index = std::nullopt);
    // The new mission takes the old one's place. None, and the new mission is dropped, when no mission has
    // that identifier.
    std::optional<MissionId> ReplaceDailyMission(MissionId oldMissionId, std::unique_ptr<DailyMission> newMission);
    // Removes and disposes the mission; returns the position it had, or none when there is no such mission.
    // The save store's list is not touched.
    std::optional<std::size_t> RemoveDailyMission(MissionId missionId);
    void RemoveAllDailyMissions();

    const std::vector<std::unique_ptr<DailyMission>>& DailyMissions() const { return _dailyMissions; }
    std::int32_t CurrentMissionCount() const { return static_cast<std::int32_t>(_dailyMissions.size()); }
    std::int32_t MaxMissionsCount() const { return _settings.maxMissionsCount; }
    const std::vector<std::int32_t>& ReloadValueInSeconds() const { return _settings.reloadValueInSeconds; }
    DailyMission* Find(MissionId missionId) const;

    // Raised after a completed mission has its replacement date and the list is stored.
    Engine::Event<DailyMission&> OnMissionComplete;

    // Where the missions are kept; none: they are not kept.
    void SetSaveDataRepository(Repository::SaveDataRepository* store) { _saveData = store; }

protected:
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Repository::SaveDataRepository* _saveData = nullptr;
    void HandleComplete(DailyMission& mission);
    // Stores a new list of every mission's record, in list order, as the save store's mission list.
    void StoreModels() const;

    Settings _settings;
    std::vector<std::unique_ptr<DailyMission>> _dailyMissions;
    // The completion subscription of each mission, at the same position.
    std::vector<Engine::EventToken> _completeTokens;
};

}  // namespace Quillo::DailyMissions::Core
