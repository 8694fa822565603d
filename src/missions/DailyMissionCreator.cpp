#include "missions/DailyMissionCreator.h"

#include <utility>

#include <algorithm>
#include <chrono>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "missions/DailyMissionFactory.h"
#include "repository/SaveDataRepository.h"

namespace Quillo::DailyMissions::Core {

DailyMissionCreator::DailyMissionCreator(Settings settings) : _settings(std::move(settings)) {}

void DailyMissionCreator::Awake() {
    Engine::RequireRef(*this, _settings.dailyMissionFactory, "dailyMissionFactory");
    Engine::RequireRef(*this, _settings.activeDailyMissionsContainer, "activeDailyMissionsContainer");
    if (_saveData && _saveData->DailyMissionModels()) LoadSavedMissions();
    FillUp();
    if (auto* container = _settings.activeDailyMissionsContainer.Get())
        _missionCompleteToken =
            container->OnMissionComplete.Subscribe([this](DailyMission& mission) { MissionComplete(mission); });
}

void DailyMissionCreator::OnDestroy() {
    if (auto* container = _settings.activeDailyMissionsContainer.Get())
        container->OnMissionComplete.Unsubscribe(&_missionCompleteToken);
}

void DailyMissionCreator::FillUp() {
    auto* container = _settings.activeDailyMissionsContainer.Get();
    const auto* factory = _settings.dailyMissionFactory.Get();
    if (!container || !factory) return;
    while (container->CurrentMissionCount() < container->MaxMissionsCount()) {
        auto mission = factory->GetRandomDailyMission(*container);
        if (!mission) return;  // no open form to ask for
        container->AddDailyMission(std::move(mission));
    }
}

void DailyMissionCreator::LoadSavedMissions() {
    auto* container = _settings.activeDailyMissionsContainer.Get();
    const auto* factory = _settings.dailyMissionFactory.Get();
    if (!container || !factory) return;
    // A copy of the list handle: every addition stores a new list in its place.
    const auto saved = _saveData->DailyMissionModels();
    const DateTime now = GetScene().GetClock().Now();
    // A date farther ahead than any cooling-off time (a clock that was set back, an edited file) would keep
    // the mission waiting beyond reason: it waits the longest cooling-off time from now instead.
    const auto& values = container->ReloadValueInSeconds();
    const std::int32_t longest = values.empty() ? 0 : *std::max_element(values.begin(), values.end());
    const DateTime latest = now + std::chrono::seconds(longest);
    for (const auto& model : *saved) {
        if (!model) continue;
        // A completed record without a date (an edited file) would never be replaced: it counts as due.
        const bool due = model->ReloadDate() ? *model->ReloadDate() <= now : model->IsCompleted();
        if (due) {
            if (auto mission = factory->GetRandomDailyMission(*container))
                container->AddDailyMission(std::move(mission));
            continue;
        }
        if (model->ReloadDate() && *model->ReloadDate() > latest) model->SetReloadDate(latest);
        auto mission = factory->GetDailyMission(model);
        if (!mission) continue;  // a kind of mission this game does not know
        const auto date = model->ReloadDate();
        const MissionId id = container->AddDailyMission(std::move(mission));
        if (date) _queueReloadDailyMissionsTime.push_back({id, *date});
    }
}

void DailyMissionCreator::GenerateNewMissions() {
    if (auto* container = _settings.activeDailyMissionsContainer.Get()) container->RemoveAllDailyMissions();
    FillUp();
}

void DailyMissionCreator::MissionComplete(DailyMission& mission) {
    if (mission.Model() && mission.Model()->ReloadDate())
        _queueReloadDailyMissionsTime.push_back({mission.Id(), *mission.Model()->ReloadDate()});
}

void DailyMissionCreator::ReplaceDue(ActiveDailyMissionsContainer& container, const DailyMissionFactory& factory,
                                     const DateTime& now) {
    std::vector<bool> done(_reloadDailyMissionsTime.size(), false);
    for (std::size_t i = 0; i < _reloadDailyMissionsTime.size(); ++i) {
        const auto& [id, date] = _reloadDailyMissionsTime[i];
        if (date > now) continue;
        // A mission removed meanwhile (new missions were generated) has nothing left to replace.
        if (!container.Find(id)) {
            done[i] = true;
            continue;
        }
        // Drawn while the old mission is still in the container, so the new form differs from it.
        auto newMission = factory.GetRandomDailyMission(container);
        if (!newMission) continue;  // no open form: try again next frame
        container.ReplaceDailyMission(id, std::move(newMission));
        done[i] = true;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _reloadDailyMissionsTime.size(); ++i)
        if (!done[i]) _reloadDailyMissionsTime[kept++] = _reloadDailyMissionsTime[i];
    _reloadDailyMissionsTime.resize(kept);
}

void DailyMissionCreator::Update() {
    auto* container = _settings.activeDailyMissionsContainer.Get();
    const auto* factory = _settings.dailyMissionFactory.Get();
    if (container && factory && !_reloadDailyMissionsTime.empty()) {
        const DateTime now = GetScene().GetClock().Now();
        // Most frames have nothing due: the pass below is set up only when something is.
        if (std::any_of(_reloadDailyMissionsTime.begin(), _reloadDailyMissionsTime.end(),
                        [&](const Replacement& replacement) { return !(replacement.date > now); }))
            ReplaceDue(*container, *factory, now);
    }
    if (!_queueReloadDailyMissionsTime.empty()) {
        _reloadDailyMissionsTime.insert(_reloadDailyMissionsTime.end(), _queueReloadDailyMissionsTime.begin(),
                                        _queueReloadDailyMissionsTime.end());
        _queueReloadDailyMissionsTime.clear();
    }
}

}  // namespace Quillo::DailyMissions::Core
