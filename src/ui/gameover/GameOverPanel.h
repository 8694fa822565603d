// The game-over panel: the run's points, the record and the restart control.
#pragma once

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}
namespace Quillo::Session {
class SessionPointsCounter;
}

namespace Quillo::UI::GameOver {

struct GameOverPanel {
    Engine::Ui::Button* restart = nullptr;
};

GameOverPanel BuildGameOverPanel(Engine::GameObject& panel, Session::SessionPointsCounter* pointsCounter,
                                 const Build::Theme& theme);

}  // namespace Quillo::UI::GameOver
