// The pause panel: resume after a short count, and a way back to the menu that ends the run first.
#pragma once

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}
namespace Quillo::Session {
class PauseController;
}

namespace Quillo::UI {

class ResumeCountdown;

struct PausePanel {
    Engine::Ui::Button* resume = nullptr;
    Engine::Ui::Button* menu = nullptr;
    // What the resume control starts: the count, then the resume.
    ResumeCountdown* countdown = nullptr;
};

// The controls sit in the lower part of the screen and the count in the upper part, clear of the next wall's hole
// in the middle.
PausePanel BuildPausePanel(Engine::GameObject& panel, const Build::Theme& theme,
                           Session::PauseController* pauseController);

}  // namespace Quillo::UI
