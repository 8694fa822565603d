/*
 * Queues the record of each mission completed while the component is enabled and hands the records
 * to one row, starting the appearance animation through a trigger. The completion event only fills
 * the queue; Update empties it, pausing while the appearance state plays. Disabling ends the
 * subscription and drops whatever still waits.
 */
#include "ui/dailymissions/CompleteDailyMissionContainer.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/anim/Animator.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/ColorPalletePicker.h"
#include "ui/dailymissions/CompleteDailyMissionAnimatorNames.h"
#include "ui/dailymissions/DailyMissionItem.h"

namespace Quillo::UI::DailyMissions {

namespace Names = CompleteDailyMissionAnimatorNames;

void CompleteDailyMissionContainer::Awake() {
    Engine::RequireRef(*this, _settings.activeDailyMissionsContainer, "activeDailyMissionsContainer");
    Engine::RequireRef(*this, _settings.dailyMissionItem, "dailyMissionItem");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    _animator = GetGameObject().GetComponent<Engine::Anim::Animator>();
    // Only a warning: without an animator, Update still fills the row but has no state to wait for
    // and no trigger to set.
    if (!_animator) Engine::WarnMissingReference(*this, "animator");
}

void CompleteDailyMissionContainer::OnEnable() {
    if (auto* container = _settings.activeDailyMissionsContainer.Get())
        _completeToken =
            container->OnMissionComplete.Subscribe([this](::Quillo::DailyMissions::Core::DailyMission& mission) {
                // A mission without a record has nothing to show and is not queued.
                if (mission.Model()) _dailyMissions.push_back(mission.Model());
            });
    // The row is hidden again at each enable, since Update shows it but never hides it.
    if (auto* item = _settings.dailyMissionItem.Get()) item->GetGameObject().SetActive(false);
}

void CompleteDailyMissionContainer::OnDisable() {
    // Completions not yet announced are forgotten, so they do not appear when the panel comes
    // back.
    _dailyMissions.clear();
    if (auto* container = _settings.activeDailyMissionsContainer.Get())
        container->OnMissionComplete.Unsubscribe(&_completeToken);
}

void CompleteDailyMissionContainer::Update() {
    auto* item = _settings.dailyMissionItem.Get();
    const auto* picker = _settings.colorPalletePicker.Get();
    while (!_dailyMissions.empty()) {
        // The controller moves on at its own update, so every completion queued before then is taken now and
        // the row shows the last; one completed while the appearance plays waits for its end.
        if (_animator && _animator->IsInState(Names::AppearanceState)) return;
        // A copy of the shared pointer, not a reference: pop_front destroys the queue's own
        // element, and the record must live until the row has read it.
        const auto model = _dailyMissions.front();
        _dailyMissions.pop_front();
        if (item) {
            item->GetGameObject().SetActive(true);
            item->FillFrom(*model, picker ? picker->GetPicked().FigureColor() : glm::vec4(1.0f));
            item->Render();
        }
        if (_animator) _animator->SetTrigger(Names::AppearanceTrigger);
    }
}

}  // namespace Quillo::UI::DailyMissions
