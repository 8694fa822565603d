#include "missions/DailyMissionCreator.h"

#include <utility>

#include <algorithm>
#include <string>

#include "engine/Log.h"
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
    const DateTime latest = AddSeconds(now, longest);
    std::size_t read = 0;
    int unplayable = 0;
    for (const auto& model : *saved) {
        // The player has MaxMissionsCount slots; records beyond them (an edited file) would pay out as many
        // rewards and make every start store them all again.
        if (container->CurrentMissionCount() >= container->MaxMissionsCount()) break;
        ++read;
        if (!model) continue;
        // A record of a form the catalogue lacks (or of none) can never count, complete or expire; a completed
        // record without a date (an edited file) would never be replaced. Both count as due.
        const bool playable =
            model->Type() != DailyMissionType::InternalForm || factory->IsInCatalogue(model->InternalForm());
        if (!playable) ++unplayable;
        const bool due = !playable || (model->ReloadDate() ? *model->ReloadDate() <= now : model->IsCompleted());
        if (due) {
            if (auto mission = factory->GetRandomDailyMission(*container))
                container->AddDailyMission(std::move(mission));
            continue;
        }
        if (model->ReloadDate() && *model->ReloadDate() > latest) model->SetReloadDate(latest);
        // A reward beyond what any mission pays (an edited file) is held to the largest one, and to none below 0.
        model->SetRewardExperienceValue(
            std::clamp(model->RewardExperienceValue(), 0,
                       DailyMissionModelGenerator::MaxCount * DailyMissionModelGenerator::RewardPerWall));
        auto mission = factory->GetDailyMission(model);
        if (!mission) continue;  // a kind of mission this game does not know
        const auto date = model->ReloadDate();
        const MissionId id = container->AddDailyMission(std::move(mission));
        if (date) _queueReloadDailyMissionsTime.push_back({id, *date});
    }
    if (unplayable > 0)
        Engine::Log::Warning("daily missions: " + std::to_string(unplayable) +
                             " saved mission(s) ask for no form of the catalogue; each is replaced by a new one");
    if (read < saved->size())
        Engine::Log::Warning("daily missions: the save holds " + std::to_string(saved->size()) + " missions for " +
                             std::to_string(container->MaxMissionsCount()) + " places; those after the first " +
                             std::to_string(read) + " are dropped");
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
