// The game-over panel: the run's points, the record, the run's summary table and experience, and restart.
#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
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
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::UI::GameOver {

class SessionSummaryContainer;

struct GameOverPanelInputs {
    Session::SessionPointsCounter* pointsCounter = nullptr;
    // Where the record comes from.
    const Repository::SaveDataRepository* saveData = nullptr;
    // The run's statistics and experience.
    Statistics::SessionSummaryCollector* summaryCollector = nullptr;
};

struct GameOverPanel {
    Engine::Ui::Button* restart = nullptr;
    SessionSummaryContainer* summary = nullptr;
};

// One cell of the summary table: a text of the table's font and colour in a rectangle.
Engine::ObjectTemplate MakeSummaryCellTemplate(const Build::Theme& theme);

GameOverPanel BuildGameOverPanel(Engine::GameObject& panel, const GameOverPanelInputs& inputs,
                                 const Build::Theme& theme);

}  // namespace Quillo::UI::GameOver
