#include "session/StartSessionController.h"

#include "engine/GameObject.h"
#include "player/PlayerFigureSpawner.h"
#include "player/move/PlayerMover.h"
#include "session/IStateAnimator.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Session {

StartSessionController::StartSessionController(const Settings& settings)
    : _mainCamera(settings.mainCamera),
      _trackingCamera(settings.trackingCamera),
      _sessionStateProvider(settings.sessionStateProvider),
      _screenSwitcher(settings.screenSwitcher),
      _mainCameraAnimator(settings.mainCameraAnimator),
      _playerFigureSpawner(settings.playerFigureSpawner),
      _playerMover(settings.playerMover) {}

void StartSessionController::Awake() {
    if (auto* camera = _mainCamera.Get()) camera->SetActive(true);
    if (auto* camera = _trackingCamera.Get()) camera->SetActive(false);
}

void StartSessionController::StartAnimation() {
    if (auto* animator = _mainCameraAnimator.Get()) animator->SetTrigger(AnimationTriggerName);
    if (auto* switcher = _screenSwitcher.Get()) switcher->HideAllScreens();
    if (auto* spawner = _playerFigureSpawner.Get()) spawner->SetIsSpawn(false);
    if (auto* mover = _playerMover.Get()) mover->RotateToDefault();
}

void StartSessionController::Update() {
    auto* provider = _sessionStateProvider.Get();
    if (!provider || provider->State() != SessionStates::Initialized) return;
    const auto* animator = _mainCameraAnimator.Get();
    if (!animator) return;
    const std::string state = animator->CurrentStateName();
    if (state == AnimationName || state == RestingStateName) return;
    auto* tracking = _trackingCamera.Get();
    if (tracking && tracking->ActiveSelf()) return;

    if (auto* camera = _mainCamera.Get()) camera->SetActive(false);
    if (tracking) tracking->SetActive(true);
    provider->StartSession();
    if (auto* spawner = _playerFigureSpawner.Get()) spawner->SetIsSpawn(true);
}

}  // namespace Quillo::Session
