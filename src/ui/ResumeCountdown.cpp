/*
 * Counts down in real time and then resumes the paused game. A positive _remaining is itself the
 * counting flag, so there is no separate one to keep in step. Begin sets it, Update lowers it, and
 * it returns to zero through Finish, which resumes, or Cancel, which leaves the game paused.
 */
#include "ui/ResumeCountdown.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "session/PauseController.h"

namespace Quillo::UI {

ResumeCountdown::ResumeCountdown(Settings settings) : _settings(std::move(settings)) {}

void ResumeCountdown::Awake() {
    Engine::RequireRef(*this, _settings.pauseController, "pauseController");
    Engine::RequireRef(*this, _settings.number, "number");
    Engine::RequireRef(*this, _settings.controls, "controls");
    // Kept so that the shade can be put back to its authored alpha after a count.
    if (auto* shade = _settings.shade.Get()) _shadeAlpha = shade->Alpha();  // optional
    if (auto* number = _settings.number.Get()) number->GetGameObject().SetActive(false);
}

void ResumeCountdown::Begin() {
    const auto* pause = _settings.pauseController.Get();
    if (IsCounting() || !pause || !pause->IsPaused()) return;
    // No count is wanted, so the game resumes at once without showing a number.
    if (_settings.seconds <= 0.0f) {
        Finish();
        return;
    }
    _remaining = _settings.seconds;
    ShowCounting(true);
    ShowNumber();
}

void ResumeCountdown::Update() {
    if (!IsCounting()) return;
    // Real time: the game's own clock stands still until the resume.
    _remaining -= GetScene().GetTime().UnscaledDeltaTime();
    // A frame's rounding left over is no second to show.
    if (_remaining > 1e-3f)
        ShowNumber();
    else
        Finish();
}

void ResumeCountdown::Finish() {
    // Cleared before Resume, so if resuming hides the panel, Cancel from OnDisable finds no count
    // to drop.
    _remaining = 0.0f;
    ShowCounting(false);
    if (auto* pause = _settings.pauseController.Get(); pause && pause->IsPaused()) pause->Resume();
}

void ResumeCountdown::OnDisable() { Cancel(); }

void ResumeCountdown::Cancel() {
    if (!IsCounting()) return;
    _remaining = 0.0f;
    ShowCounting(false);
}

void ResumeCountdown::ShowCounting(bool counting) {
    if (auto* controls = _settings.controls.Get()) controls->SetActive(!counting);
    if (auto* number = _settings.number.Get()) number->GetGameObject().SetActive(counting);
    if (auto* shade = _settings.shade.Get()) shade->SetAlpha(counting ? _settings.countingShadeAlpha : _shadeAlpha);
}

void ResumeCountdown::ShowNumber() {
    // Rounds up, so 2.4 seconds left shows "3", while 2.0005 shows "2" because of the small
    // tolerance. The lower bound keeps "0" from appearing.
    if (auto* number = _settings.number.Get())
        number->SetText(std::to_string(std::max(1, static_cast<int>(std::ceil(_remaining - 1e-3f)))));
}

}  // namespace Quillo::UI
