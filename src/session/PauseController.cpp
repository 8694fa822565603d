/*
 * Freezes and releases the game through the scene's time scale, and keeps the flag, the panel and
 * the events in step with it.
 */
#include "session/PauseController.h"

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Session {

PauseController::PauseController(UI::UIScreenSwitcher* uiController) : _uiController(uiController) {}

void PauseController::Awake() { Engine::RequireRef(*this, _uiController, "uiController"); }

void PauseController::SetUIController(UI::UIScreenSwitcher* uiController) { _uiController = uiController; }

void PauseController::Pause() {
    SetTimeScale(0.0f);
    _isPaused = true;
    if (auto* switcher = _uiController.Get()) switcher->ChangeOnPause();
    // Raised last, so listeners already find the flag set and the panel switch requested.
    OnPauseOn.Raise();
}

void PauseController::Resume() {
    SetTimeScale(1.0f);
    _isPaused = false;
    if (auto* switcher = _uiController.Get()) switcher->ChangeOnGameplay();
    OnPauseOff.Raise();
}

// Unlike Resume, this neither shows the gameplay panel nor raises OnPauseOff, as the run is over.
void PauseController::HandleEnd() {
    SetTimeScale(1.0f);
    _isPaused = false;
}

// The scale belongs to the scene's time, so it would stay at 0 if this component went away while
// paused.
void PauseController::OnDestroy() { SetTimeScale(1.0f); }

void PauseController::SetTimeScale(float scale) {
    if (HasScene()) GetScene().GetTime().SetTimeScale(scale);
}

}  // namespace Quillo::Session
