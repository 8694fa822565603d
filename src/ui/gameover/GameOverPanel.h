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
namespace Quillo::Repository {
class SaveDataRepository;
}

namespace Quillo::UI::GameOver {

struct GameOverPanel {
    Engine::Ui::Button* restart = nullptr;
};

// saveData: where the record comes from.
GameOverPanel BuildGameOverPanel(Engine::GameObject& panel, Session::SessionPointsCounter* pointsCounter,
                                 const Repository::SaveDataRepository* saveData, const Build::Theme& theme);

}  // namespace Quillo::UI::GameOver
