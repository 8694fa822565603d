#include "ui/gameover/GameOverPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SessionPointsItem.h"
#include "ui/gameover/RecordPointsItem.h"

namespace Quillo::UI::GameOver {

GameOverPanel BuildGameOverPanel(Engine::GameObject& panel, Session::SessionPointsCounter* pointsCounter,
                                 const Repository::SaveDataRepository* saveData, const Build::Theme& theme) {
    using Build::Label;
    using Build::Place;
    Build::Fill(panel, theme.shade);
    Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -380.0f}, {1000.0f, 200.0f}).GetGameObject(), "GAME OVER", 140.0f,
          theme.text);
    auto& points = Place(panel, "Points", {0.5f, 0.5f}, {0.0f, 230.0f}, {800.0f, 300.0f}).GetGameObject();
    Label(points, "0", 260.0f, theme.text);
    points.AddComponent<SessionPointsItem>(pointsCounter);
    auto& record = Place(panel, "Record", {0.5f, 0.5f}, {0.0f, 20.0f}, {800.0f, 100.0f}).GetGameObject();
    Label(record, "", 64.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    record.AddComponent<RecordPointsItem>(saveData);
    GameOverPanel gameOver;
    gameOver.restart = &Build::LabelButton(panel, "Restart", "RESTART", {0.5f, 0.0f}, {0.0f, 520.0f}, {640.0f, 230.0f},
                                           theme.accent, theme, 100.0f);
    return gameOver;
}

}  // namespace Quillo::UI::GameOver
