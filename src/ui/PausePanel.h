// The pause panel: resume, and a way back to the menu through a reload of the scene.
#pragma once

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}

namespace Quillo::UI {

struct PausePanel {
    Engine::Ui::Button* resume = nullptr;
    Engine::Ui::Button* menu = nullptr;
};

PausePanel BuildPausePanel(Engine::GameObject& panel, const Build::Theme& theme);

}  // namespace Quillo::UI
