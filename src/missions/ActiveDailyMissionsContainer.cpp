/*
 * Keeps the live missions and their completion subscriptions in two parallel lists, so every
 * insertion and removal must change both at the same position. A completing mission reaches
 * HandleComplete, which dates its record, stores the list and raises OnMissionComplete;
 * DailyMissionCreator listens and later calls ReplaceDailyMission. Additions store the list at
 * once, removals do not.
 */
#include "missions/ActiveDailyMissionsContainer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::DailyMissions::Core {

MissionId ActiveDailyMissionsContainer::AddDailyMission(std::unique_ptr<DailyMission> mission,
                                                        std::optional<std::size_t> index) {
    // Read before the move below, which leaves mission null; the caller must not pass null.
    const MissionId id = mission->Id();
    // Clamped to the end: index 5 in a list of two inserts at 2.
    const std::size_t at = index ? std::min(*index, _dailyMissions.size()) : _dailyMissions.size();
    const auto token = mission->OnComplete.Subscribe([this](DailyMission& completed) { HandleComplete(completed); });
    _dailyMissions.insert(_dailyMissions.begin() + static_cast<std::ptrdiff_t>(at), std::move(mission));
    _completeTokens.insert(_completeTokens.begin() + static_cast<std::ptrdiff_t>(at), token);
    StoreModels();
    return id;
}

std::optional<MissionId> ActiveDailyMissionsContainer::ReplaceDailyMission(MissionId oldMissionId,
                                                                           std::unique_ptr<DailyMission> newMission) {
    // Replacing the second of three removes index 1 and inserts at 1 again, so the others keep
    // their places. The old mission is gone before newMission is checked, so callers should make
    // sure they have one first.
    const auto index = RemoveDailyMission(oldMissionId);
    if (!index || !newMission) return std::nullopt;
    return AddDailyMission(std::move(newMission), *index);
}

std::optional<std::size_t> ActiveDailyMissionsContainer::RemoveDailyMission(MissionId missionId) {
    const auto it = std::find_if(_dailyMissions.begin(), _dailyMissions.end(),
                                 [&](const auto& mission) { return mission->Id() == missionId; });
    if (it == _dailyMissions.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(it - _dailyMissions.begin());
    // Taken out of the list first, so the mission outlives the erase and can still be disposed; it
    // is destroyed on return.
    std::unique_ptr<DailyMission> removed = std::move(*it);
    removed->OnComplete.Unsubscribe(_completeTokens[index]);
    _dailyMissions.erase(it);
    _completeTokens.erase(_completeTokens.begin() + static_cast<std::ptrdiff_t>(index));
    removed->Dispose();
    return index;
}

// Stores nothing: OnDestroy comes through here, and storing would replace the saved list by an
// empty one.
void ActiveDailyMissionsContainer::RemoveAllDailyMissions() {
    for (std::size_t i = 0; i < _dailyMissions.size(); ++i) {
        _dailyMissions[i]->OnComplete.Unsubscribe(_completeTokens[i]);
        _dailyMissions[i]->Dispose();
    }
    _dailyMissions.clear();
    _completeTokens.clear();
}

DailyMission* ActiveDailyMissionsContainer::Find(MissionId missionId) const {
    for (const auto& mission : _dailyMissions)
        if (mission->Id() == missionId) return mission.get();
    return nullptr;
}

void ActiveDailyMissionsContainer::HandleComplete(DailyMission& mission) {
    const auto& values = _settings.reloadValueInSeconds;
    // Without authored times this stays 0, so the date is the current moment and the mission is
    // already due.
    std::int32_t seconds = 0;
    if (values.empty()) {
        Engine::Log::Warning("Daily missions: no cooling-off time is authored; the mission is replaced at once");
    } else {
        const int i = GetScene().GetRandom().Range(0, static_cast<int>(values.size()));
        seconds = values[static_cast<std::size_t>(i)];
    }
    // A moment, not a reading of the local clock: a time-zone or daylight-saving change cannot move it.
    if (mission.Model()) mission.Model()->SetReloadDate(AddSeconds(GetScene().GetClock().Now(), seconds));
    // The date must be set and stored before the event, because DailyMissionCreator reads it in
    // its handler and queues no replacement for a mission without one.
    StoreModels();
    OnMissionComplete.Raise(mission);
}

void ActiveDailyMissionsContainer::StoreModels() const {
    if (!_saveData) return;
    // A new list each time, never a change in place: DailyMissionCreator walks the previous list
    // while its additions call this method. The records themselves are shared, not copied.
    auto models = std::make_shared<Repository::DailyMissionModelList>();
    models->reserve(_dailyMissions.size());
    for (const auto& mission : _dailyMissions) models->push_back(mission->Model());
    _saveData->SetDailyMissionModels(std::move(models));
}

void ActiveDailyMissionsContainer::OnApplicationQuit() {
    // Brings the store's list up to date before writing, since removals leave it as it was.
    StoreModels();
    // The store reports a failed write itself; the quit-time save is not retried.
    if (_saveData) _saveData->SaveInFile();
}

// The records stay in the save store's list; only the live missions and their subscriptions go.
void ActiveDailyMissionsContainer::OnDestroy() { RemoveAllDailyMissions(); }

}  // namespace Quillo::DailyMissions::Core
