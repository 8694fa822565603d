/*
 * Runs one round of choosing forms. Render fills the grid and starts the show animation or the
 * countdown; each pick then joins the list and the row, and either the fourth pick or the end of
 * the countdown leads to Switch. Switch tops the list up at random, and Complete tears the grid
 * down and sends the list out. The grid items and their event tokens sit in two vectors matched by
 * index.
 */
#include "ui/switchform/SwitchFormScreen.h"

#include <utility>

#include <algorithm>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/InternalFormModel.h"
#include "session/IStateAnimator.h"
#include "ui/common/BarTimerItem.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormItem.h"

namespace Quillo::UI::SwitchForm {

SwitchFormScreen::SwitchFormScreen(Settings settings) : _settings(std::move(settings)) {}

void SwitchFormScreen::Awake() {
    Engine::RequireRef(*this, _settings.chooseArea, "chooseArea");
    Engine::RequireRef(*this, _settings.switchFormItemTemplate, "switchFormItemTemplate");
    Engine::RequireRef(*this, _settings.barTimerItem, "barTimerItem");
    Engine::RequireRef(*this, _settings.sessionFormButtonContainer, "sessionFormButtonContainer");
}

void SwitchFormScreen::Render(const std::vector<const Forms::InternalFormModel*>& internalForms,
                              glm::vec4 figureColor) {
    auto* area = _settings.chooseArea.Get();
    if (area && _settings.switchFormItemTemplate && _settings.switchFormItemTemplate->IsSet()) {
        for (const auto* model : internalForms) {
            if (!model) continue;
            auto& object = GetScene().Instantiate(*_settings.switchFormItemTemplate, *area);
            auto* item = object.GetComponent<SwitchFormItem>();
            // Skipping here, before either vector grows, keeps _formsInstances and _pickTokens the
            // same length, which Complete relies on when it pairs them by index.
            if (!item) continue;
            item->Initialize(*model, figureColor);
            _pickTokens.push_back(
                item->OnPickForm.Subscribe([this](Forms::InternalForms form) { AddPickedFigure(form); }));
            _formsInstances.emplace_back(item);
        }
    }
    // Optional: without a show animation the countdown starts at once.
    if (auto* animator = _settings.screenAnimator.Get())
        animator->SetBool(ShowBoolName, true);
    else
        StartTimer();
}

void SwitchFormScreen::StartTimer() {
    auto* timer = _settings.barTimerItem.Get();
    if (!timer) return;
    timer->StartTimer(_settings.timerSeconds);
    // Dropping the old token first leaves one subscription when the countdown is started again, so
    // its end calls Switch once.
    timer->OnTimerEnd.Unsubscribe(&_timerEndToken);
    _timerEndToken = timer->OnTimerEnd.Subscribe([this] { Switch(); });
}

void SwitchFormScreen::AddPickedFigure(Forms::InternalForms form) {
    AddToPicked(form);
    if (_pickedForms.size() >= PickedFormsCount) Switch();
}

void SwitchFormScreen::AddToPicked(Forms::InternalForms form) {
    _pickedForms.push_back(form);
    if (auto* row = _settings.sessionFormButtonContainer.Get()) row->InitializePanel(_pickedForms);
}

bool SwitchFormScreen::IsPicked(Forms::InternalForms form) const {
    return std::find(_pickedForms.begin(), _pickedForms.end(), form) != _pickedForms.end();
}

void SwitchFormScreen::Switch() {
    if (_completing) return;
    // Stays set until OnPickForms has been raised, so a listener that calls Switch from inside
    // that event returns at once.
    _completing = true;
    if (auto* timer = _settings.barTimerItem.Get()) {
        timer->OnTimerEnd.Unsubscribe(&_timerEndToken);
        timer->StopTimer();
    }
    // Fill from the grid's forms not yet picked; with none left the set stays short rather than the draw
    // going on for ever.
    while (_pickedForms.size() < PickedFormsCount) {
        // Rebuilt on every pass, since each draw takes a form out. With one pick made in a grid of
        // nine different forms, the draws are from 8, 7 and 6; in a grid of three they are from 2
        // and 1, and the set ends at three.
        std::vector<Forms::InternalForms> open;
        for (const auto& instance : _formsInstances)
            if (const auto* item = instance.Get(); item && !IsPicked(item->InternalForm()))
                open.push_back(item->InternalForm());
        if (open.empty()) break;
        const int index = GetScene().GetRandom().Range(0, static_cast<int>(open.size()));
        AddToPicked(open[static_cast<std::size_t>(index)]);
    }
    Complete();
    _completing = false;
}

void SwitchFormScreen::Complete() {
    for (std::size_t i = 0; i < _formsInstances.size(); ++i) {
        if (auto* item = _formsInstances[i].Get()) {
            item->OnPickForm.Unsubscribe(_pickTokens[i]);
            GetScene().Destroy(item->GetGameObject());
        }
    }
    _formsInstances.clear();
    _pickTokens.clear();
    if (auto* row = _settings.sessionFormButtonContainer.Get()) row->DestroyElements();
    // The list is copied and the member cleared before the event, so a listener that renders a new
    // grid starts with no picks.
    std::vector<Forms::InternalForms> picked = _pickedForms;
    _pickedForms.clear();
    OnPickForms.Raise(std::move(picked));
}

}  // namespace Quillo::UI::SwitchForm
