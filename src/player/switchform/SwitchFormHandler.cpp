#include "player/switchform/SwitchFormHandler.h"

#include <utility>

#include "engine/Scene.h"
#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/move/PlayerMover.h"

namespace Quillo::SwitchForm {

SwitchFormHandler::SwitchFormHandler(const Settings& settings)
    : _playerMover(settings.playerMover),
      _playerFigureSpawner(settings.playerFigureSpawner),
      _internalFormsChanger(settings.internalFormsChanger),
      _sessionFormsSettings(settings.sessionFormsSettings) {}

void SwitchFormHandler::HandleStart() {
    Move::PlayerMover* mover = _playerMover.Get();
    if (!mover) return;
    mover->OnReachSwitchFormWall.Unsubscribe(&_reachWallToken);
    _reachWallToken = mover->OnReachSwitchFormWall.Subscribe([this] { StartSwitchForm(); });
}

void SwitchFormHandler::HandleEnd() {
    if (Move::PlayerMover* mover = _playerMover.Get()) mover->OnReachSwitchFormWall.Unsubscribe(&_reachWallToken);
    _reachWallToken = {};
}

void SwitchFormHandler::OnDestroy() { HandleEnd(); }

void SwitchFormHandler::StartSwitchForm() {
    if (_randomAllFigures || !StartFormChoice()) SwitchForms();
}

bool SwitchFormHandler::StartFormChoice() { return false; }

void SwitchFormHandler::SwitchForms() {
    if (auto* changer = _internalFormsChanger.Get()) changer->InitializeAll();
    SpawnRandomFormOfSet();
    ReturnToGameplay();
}

void SwitchFormHandler::SwitchForms(std::vector<Forms::InternalForms> forms) {
    if (auto* changer = _internalFormsChanger.Get()) changer->InitializeAll(std::move(forms));
    SpawnRandomFormOfSet();
    ReturnToGameplay();
}

void SwitchFormHandler::SwitchForm(Forms::InternalForms form) {
    Player::PlayerFigureSpawner* spawner = _playerFigureSpawner.Get();
    if (!spawner) return;
    const Figures::Figure* figure = spawner->SpawnedFigure();
    if (auto* changer = _internalFormsChanger.Get())
        changer->ChangeOne(figure ? figure->InternalForm() : Forms::InternalForms::None, form);
    spawner->SpawnFigure(form, false);
    ReturnToGameplay();
}

void SwitchFormHandler::SpawnRandomFormOfSet() {
    Player::PlayerFigureSpawner* spawner = _playerFigureSpawner.Get();
    const Configurations::SessionFormsSettings* settings = _sessionFormsSettings.Get();
    if (!spawner || !settings || settings->FormTypes().empty()) return;
    const auto& forms = settings->FormTypes();
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(forms.size()));
    spawner->SpawnFigure(forms[static_cast<std::size_t>(index)], false);
}

// The gameplay screen comes back and the choice screen's pick is no longer listened to, once both exist.
void SwitchFormHandler::ReturnToGameplay() {}

}  // namespace Quillo::SwitchForm
