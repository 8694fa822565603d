/*
 * Keeps a row object for each mission and refreshes the rows from the missions every frame. Update
 * first checks that the rows still match the list in number and still exist; if not, Rebuild
 * destroys them and makes new ones from the template, otherwise the present rows are refilled in
 * place. Rows and missions are paired by index, so a mission replaced by another simply takes over
 * its row.
 */
#include "ui/dailymissions/DailyMissionContainerView.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/ColorPalletePicker.h"

namespace Quillo::UI::DailyMissions {
namespace {

using ::Quillo::DailyMissions::Core::DailyMission;

// The list dates the row's lock; the pop-up does not.
void Fill(DailyMissionItem& item, const DailyMission& mission, glm::vec4 formColor) {
    // Without a record the row keeps what it last showed.
    const auto& model = mission.Model();
    if (!model) return;
    item.SetTimeToNewMission(model->ReloadDate());
    item.FillFrom(*model, formColor);
}

}  // namespace

void DailyMissionContainerView::Awake() {
    Engine::RequireRef(*this, _settings.missionsContainer, "missionsContainer");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    if (!_settings.dailyMissionItemTemplate.IsSet()) Engine::WarnMissingReference(*this, "dailyMissionItemTemplate");
}

void DailyMissionContainerView::Update() {
    const auto* container = _settings.missionsContainer.Get();
    if (!container || container->DailyMissions().empty() || !GetGameObject().ActiveInHierarchy()) return;
    const auto& missions = container->DailyMissions();
    bool intact = _dailyMissionItems.size() == missions.size();
    // A reference that no longer holds a row also forces a rebuild, not just a changed count.
    for (const auto& item : _dailyMissionItems) intact = intact && item;
    if (!intact) {
        Rebuild();
        return;
    }
    const auto* picker = _settings.colorPalletePicker.Get();
    const glm::vec4 formColor = picker ? picker->GetPicked().FigureColor() : glm::vec4(1.0f);
    for (std::size_t i = 0; i < missions.size(); ++i) {
        // The check above makes the index and the pointer valid here: both lists have the same
        // length and each reference is set.
        auto* item = _dailyMissionItems[i].Get();
        Fill(*item, *missions[i], formColor);
        item->Render();
    }
}

// Expects the missions container to be present, which Update has checked before calling.
void DailyMissionContainerView::Rebuild() {
    for (const auto& item : _dailyMissionItems)
        if (auto* row = item.Get()) GetScene().Destroy(row->GetGameObject());
    _dailyMissionItems.clear();
    if (!_settings.dailyMissionItemTemplate.IsSet()) return;
    const auto* picker = _settings.colorPalletePicker.Get();
    // White stands in for the form colour when there is no palette picker.
    const glm::vec4 formColor = picker ? picker->GetPicked().FigureColor() : glm::vec4(1.0f);
    for (const auto& mission : _settings.missionsContainer->DailyMissions()) {
        auto& object = GetScene().Instantiate(
            static_cast<const Engine::ObjectTemplate&>(_settings.dailyMissionItemTemplate), GetGameObject());
        auto* item = object.GetComponent<DailyMissionItem>();
        if (!item) continue;
        Fill(*item, *mission, formColor);
        _dailyMissionItems.emplace_back(item);
        // Drawn at once, so a new row does not show the template's empty texts and unlocked look
        // until the next refresh.
        item->Render();
    }
}

}  // namespace Quillo::UI::DailyMissions
