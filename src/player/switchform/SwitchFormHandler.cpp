/*
 * Turns an arrival at a switch-form wall into a new form set and a new figure. While a run is
 * started the mover's event leads to StartSwitchForm, which either opens the choice screen and
 * waits for its pick or goes straight to a random set. Both paths then meet: the forms changer is
 * initialised, a figure is spawned from the set held in the session settings, and the gameplay
 * screen comes back. Two tokens track the wall and pick subscriptions separately, as they begin
 * and end at different moments.
 */
#include "player/switchform/SwitchFormHandler.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/move/PlayerMover.h"
#include "progression/ColorPalletePicker.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace Quillo::SwitchForm {

SwitchFormHandler::SwitchFormHandler(Settings settings) : _settings(std::move(settings)) {}

void SwitchFormHandler::SetChoiceScreen(Forms::InternalFormData* formData, Colors::ColorPalletePicker* palettePicker,
                                        UI::UIScreenSwitcher* screenSwitcher,
                                        UI::SwitchForm::SwitchFormScreen* switchFormScreen) {
    _settings.internalFormData = formData;
    _settings.colorPalletePicker = palettePicker;
    _settings.screenSwitcher = screenSwitcher;
    _settings.switchFormScreen = switchFormScreen;
}

void SwitchFormHandler::Awake() {
    Engine::RequireRef(*this, _settings.playerMover, "playerMover");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.internalFormsChanger, "internalFormsChanger");
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.internalFormData, "internalFormData");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    Engine::RequireRef(*this, _settings.screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _settings.switchFormScreen, "switchFormScreen");
}

void SwitchFormHandler::HandleStart() {
    Move::PlayerMover* mover = _settings.playerMover.Get();
    if (!mover) return;
    // Unsubscribing first means a second start without an end between them still leaves one
    // handler per arrival.
    mover->OnReachSwitchFormWall.Unsubscribe(&_reachWallToken);
    _reachWallToken = mover->OnReachSwitchFormWall.Subscribe([this] { StartSwitchForm(); });
}

void SwitchFormHandler::HandleEnd() {
    if (Move::PlayerMover* mover = _settings.playerMover.Get())
        mover->OnReachSwitchFormWall.Unsubscribe(&_reachWallToken);
    _reachWallToken = {};
}

void SwitchFormHandler::OnDestroy() {
    // HandleEnd covers the wall subscription but not the pick, which is dropped separately here
    // because its callback captures this object.
    HandleEnd();
    if (auto* screen = _settings.switchFormScreen.Get()) screen->OnPickForms.Unsubscribe(&_pickFormsToken);
}

void SwitchFormHandler::StartSwitchForm() {
    // The short circuit matters: in random mode StartFormChoice is not called, so the choice
    // screen is not opened.
    if (_randomAllFigures || !StartFormChoice()) SwitchForms();
}

bool SwitchFormHandler::StartFormChoice() {
    auto* screen = _settings.switchFormScreen.Get();
    const auto* formData = _settings.internalFormData.Get();
    // Checked before the screen is changed, so a false return leaves nothing to undo. The switcher
    // and the palette are not needed for the choice: without a palette the figures are shown in
    // white.
    if (!screen || !formData) return false;
    if (auto* switcher = _settings.screenSwitcher.Get()) switcher->ChangeOnSwitchForm();
    const auto* palette = _settings.colorPalletePicker.Get();
    const glm::vec4 figureColor = palette ? palette->GetPicked().FigureColor() : glm::vec4(1.0f);
    // Replaces a subscription left from an earlier arrival, so one pick switches the forms once.
    // The new one is in place before Render, ready for a pick from the moment the forms appear.
    screen->OnPickForms.Unsubscribe(&_pickFormsToken);
    _pickFormsToken = screen->OnPickForms.Subscribe(
        [this](std::vector<Forms::InternalForms> forms) { SwitchForms(std::move(forms)); });
    screen->Render(formData->GetRandomOpened(FormsCount), figureColor);
    return true;
}

void SwitchFormHandler::TraceSet(const char* how) const {
    const auto* settings = _settings.sessionFormsSettings.Get();
    // Called after the changer has run, so the line lists the set as the settings then hold it:
    // "switch-form", the word passed in, and the form names separated by spaces.
    if (!settings || !HasScene()) return;
    std::string line = std::string("switch-form ") + how;
    for (const Forms::InternalForms form : settings->FormTypes()) line += " " + std::string(Forms::ToString(form));
    GetScene().TraceLine(line);
}

void SwitchFormHandler::SwitchForms() {
    // The changer must run before the spawn, since SpawnRandomFormOfSet draws from the settings'
    // set.
    if (auto* changer = _settings.internalFormsChanger.Get()) changer->InitializeAll();
    TraceSet("random");
    SpawnRandomFormOfSet();
    ReturnToGameplay();
}

void SwitchFormHandler::SwitchForms(std::vector<Forms::InternalForms> forms) {
    // A choice with nothing in it keeps the run playable with a drawn set.
    if (forms.empty()) {
        SwitchForms();
        return;
    }
    if (auto* changer = _settings.internalFormsChanger.Get()) changer->InitializeAll(std::move(forms));
    TraceSet("choice");
    SpawnRandomFormOfSet();
    ReturnToGameplay();
}

void SwitchFormHandler::SwitchForm(Forms::InternalForms form) {
    Player::PlayerFigureSpawner* spawner = _settings.playerFigureSpawner.Get();
    if (!spawner) return;
    // The current form is read before SpawnFigure brings in the new figure, because ChangeOne
    // needs to know which form gives way. None stands in when there is no figure.
    const Figures::Figure* figure = spawner->SpawnedFigure();
    if (auto* changer = _settings.internalFormsChanger.Get())
        changer->ChangeOne(figure ? figure->InternalForm() : Forms::InternalForms::None, form);
    spawner->SpawnFigure(form, false);
    ReturnToGameplay();
}

void SwitchFormHandler::SpawnRandomFormOfSet() {
    Player::PlayerFigureSpawner* spawner = _settings.playerFigureSpawner.Get();
    const Configurations::SessionFormsSettings* settings = _settings.sessionFormsSettings.Get();
    // With an empty set no figure is spawned, and the callers still go on to the gameplay screen.
    if (!spawner || !settings || settings->FormTypes().empty()) return;
    const auto& forms = settings->FormTypes();
    // Relies on an exclusive upper bound: for 9 forms, Range(0, 9) has to yield 0 to 8 to stay
    // within the vector.
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(forms.size()));
    spawner->SpawnFigure(forms[static_cast<std::size_t>(index)], false);
}

void SwitchFormHandler::ReturnToGameplay() {
    if (auto* switcher = _settings.screenSwitcher.Get()) switcher->ChangeOnGameplay();
    // Ends the wait for a pick, so the screen cannot change the set again until the next arrival
    // subscribes anew.
    if (auto* screen = _settings.switchFormScreen.Get()) screen->OnPickForms.Unsubscribe(&_pickFormsToken);
    _pickFormsToken = {};
}

}  // namespace Quillo::SwitchForm
