/*
 * Builds the pause screen in two layers and returns its buttons with the countdown. The title and
 * buttons sit under one "Controls" object, while the shade and the count belong to the panel, so
 * the countdown can hide the first group and keep the rest visible. Clicks are left for the caller
 * to connect.
 */
#include "ui/PausePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "session/PauseController.h"
#include "ui/ResumeCountdown.h"

namespace Quillo::UI {

PausePanel BuildPausePanel(Engine::GameObject& panel, const Build::Theme& theme,
                           Session::PauseController* pauseController) {
    auto& shade = Build::Fill(panel, theme.shade);
    shade.SetCoversWindow(true);
    auto& controls = Build::Stretch(panel, "Controls", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    Build::Label(Build::Place(controls, "Title", {0.5f, 1.0f}, {0.0f, -560.0f}, {1000.0f, 200.0f}).GetGameObject(),
                 "PAUSED", 150.0f, theme.text);
    PausePanel pause;
    pause.resume = &Build::LabelButton(controls, "Resume", "RESUME", {0.5f, 0.0f}, {0.0f, 600.0f}, {640.0f, 230.0f},
                                       theme.accent, theme, 100.0f);
    pause.menu = &Build::LabelButton(controls, "Menu", "MENU", {0.5f, 0.0f}, {0.0f, 340.0f}, {480.0f, 170.0f},
                                     theme.button, theme, 64.0f);

    auto& number = Build::Place(panel, "ResumeCount", {0.5f, 1.0f}, {0.0f, -380.0f}, {600.0f, 360.0f}).GetGameObject();
    ResumeCountdown::Settings countdown;
    countdown.pauseController = pauseController;
    countdown.number = &Build::Label(number, "3", 320.0f, theme.text);
    countdown.controls = &controls;
    countdown.shade = &shade;
    // The countdown sits on the panel and not on the controls, which it deactivates while
    // counting; there it would switch itself off.
    pause.countdown = &panel.AddComponent<ResumeCountdown>(countdown);
    return pause;
}

}  // namespace Quillo::UI
