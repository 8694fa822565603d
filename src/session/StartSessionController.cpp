/*
 * Takes the game from the menu view into a run in two stages. StartAnimation sets the camera
 * animator's trigger and holds figure spawning back. Update then polls until the animator has left
 * both named states, swaps the main camera for the tracking camera, starts the session and lets
 * spawning go on. The provider must already be in Initialized, otherwise Update does nothing.
 */
#include "session/StartSessionController.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "player/PlayerFigureSpawner.h"
#include "player/move/PlayerMover.h"
#include "session/IStateAnimator.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Session {

void StartSessionController::Awake() {
    Engine::RequireRef(*this, _settings.mainCamera, "mainCamera");
    Engine::RequireRef(*this, _settings.trackingCamera, "trackingCamera");
    Engine::RequireRef(*this, _settings.sessionStateProvider, "sessionStateProvider");
    Engine::RequireRef(*this, _settings.screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _settings.mainCameraAnimator, "mainCameraAnimator");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.playerMover, "playerMover");
    if (auto* camera = _settings.mainCamera.Get()) camera->SetActive(true);
    if (auto* camera = _settings.trackingCamera.Get()) camera->SetActive(false);
}

void StartSessionController::StartAnimation() {
    if (auto* animator = _settings.mainCameraAnimator.Get()) animator->SetTrigger(AnimationTriggerName);
    if (auto* switcher = _settings.screenSwitcher.Get()) switcher->HideAllScreens();
    if (auto* spawner = _settings.playerFigureSpawner.Get()) spawner->SetIsSpawn(false);
    if (auto* mover = _settings.playerMover.Get()) mover->RotateToDefault();
}

void StartSessionController::Update() {
    auto* provider = _settings.sessionStateProvider.Get();
    // StartSession below stores Started, so this check also keeps the switch from running again on
    // the next frame.
    if (!provider || provider->State() != SessionStates::Initialized) return;
    const auto* animator = _settings.mainCameraAnimator.Get();
    if (!animator) return;
    const std::string state = animator->CurrentStateName();
    // Right after the trigger the animator may still report the resting state, so that name means
    // waiting too, not a finished fly-in.
    if (state == AnimationName || state == RestingStateName) return;
    auto* tracking = _settings.trackingCamera.Get();
    if (tracking && tracking->ActiveSelf()) return;

    if (auto* camera = _settings.mainCamera.Get()) camera->SetActive(false);
    if (tracking) tracking->SetActive(true);
    provider->StartSession();
    if (auto* spawner = _settings.playerFigureSpawner.Get()) spawner->SetIsSpawn(true);
}

}  // namespace Quillo::Session
