#include "ui/PausePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::UI {

PausePanel BuildPausePanel(Engine::GameObject& panel, const Build::Theme& theme) {
    Build::Fill(panel, theme.shade);
    Build::Label(Build::Place(panel, "Title", {0.5f, 0.5f}, {0.0f, 420.0f}, {1000.0f, 200.0f}).GetGameObject(),
                 "PAUSED", 150.0f, theme.text);
    PausePanel pause;
    pause.resume = &Build::LabelButton(panel, "Resume", "RESUME", {0.5f, 0.5f}, {0.0f, 60.0f}, {640.0f, 230.0f},
                                       theme.accent, theme, 100.0f);
    pause.menu = &Build::LabelButton(panel, "Menu", "MENU", {0.5f, 0.5f}, {0.0f, -240.0f}, {480.0f, 170.0f},
                                     theme.button, theme, 64.0f);
    return pause;
}

}  // namespace Quillo::UI
