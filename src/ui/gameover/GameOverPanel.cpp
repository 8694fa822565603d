/*
 * Builds the game-over panel's object tree in code and attaches the components that fill it. The
 * builder places each text or table first, then adds the component that writes to it, handing over
 * the sources from GameOverPanelInputs through a Settings value. Those components read the run's
 * figures themselves when they are enabled, so nothing here copies points or rewards. The caller
 * gets back the restart button, with no action connected here, and the summary container.
 */
#include "ui/gameover/GameOverPanel.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/SessionSummaryCollector.h"
#include "session/SessionPointsCounter.h"
#include "ui/SessionPointsItem.h"
#include "ui/gameover/HighScoreItem.h"
#include "ui/gameover/NewBestItem.h"
#include "ui/gameover/SessionExperienceItem.h"
#include "ui/gameover/SessionSummaryContainer.h"

namespace Quillo::UI::GameOver {
namespace {

// The size a cell starts from; SessionSummaryContainer may shrink a cell's font to fit but does
// not enlarge it.
constexpr float CellFontSize = 44.0f;

// A column of the table: cells stacked from the top, each as wide as the column.
Engine::GameObject& Column(Engine::GameObject& table, const char* name, float centreX, float width, float height) {
    auto& column = Build::Place(table, name, {0.5f, 0.5f}, {centreX, 0.0f}, {width, height}).GetGameObject();
    auto& layout = column.AddComponent<Engine::Ui::VerticalLayoutGroup>();
    layout.SetChildAlignment(Engine::Ui::TextAnchor::UpperCenter);
    // Sizes are left to the cells, so the heights SessionSummaryContainer gives them decide the
    // stacking. Titles and values line up across the two columns because both cells of a row get
    // the same height.
    layout.SetChildControlSize(false, false);
    layout.SetChildForceExpand(true, false);
    return column;
}

// "NEW BEST!" between the title and the points, shown when the run set the record.
void BuildNewBest(Engine::GameObject& panel, const GameOverPanelInputs& inputs, const Build::Theme& theme) {
    auto& holder = Build::Place(panel, "NewBest", {0.5f, 1.0f}, {0.0f, -333.0f}, {900.0f, 80.0f}).GetGameObject();
    // The badge is a child of the object that carries NewBestItem. The component switches the
    // badge on and off, and if it sat on the badge itself, hiding it would also disable the
    // component that has to show it again.
    auto& badge = Build::Stretch(holder, "Badge", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    Build::Label(badge, NewBestItem::Caption, 66.0f, theme.accent);
    NewBestItem::Settings settings;
    settings.pointsCounter = inputs.pointsCounter;
    settings.badge = &badge;
    holder.AddComponent<NewBestItem>(settings);
}

}  // namespace

Engine::ObjectTemplate MakeSummaryCellTemplate(const Build::Theme& theme) {
    // Copied out of the theme because the factory keeps it and may run after the theme reference
    // has gone.
    const glm::vec4 color = theme.text;
    return {"SummaryCell", [color] {
                auto root = std::make_unique<Engine::GameObject>("SummaryCell");
                root->AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({400.0f, 60.0f});
                Build::Label(*root, "", CellFontSize, color, Engine::Ui::TextAnchor::UpperLeft, true).SetWrap(false);
                return root;
            }};
}

GameOverPanel BuildGameOverPanel(Engine::GameObject& panel, const GameOverPanelInputs& inputs,
                                 const Build::Theme& theme) {
    using Build::Label;
    using Build::Place;
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -230.0f}, {1000.0f, 180.0f}).GetGameObject(), "GAME OVER", 130.0f,
          theme.text);
    auto& points = Place(panel, "Points", {0.5f, 1.0f}, {0.0f, -470.0f}, {800.0f, 260.0f}).GetGameObject();
    Label(points, "0", 230.0f, theme.text);
    points.AddComponent<SessionPointsItem>(inputs.pointsCounter);

    auto& record = Place(panel, "Record", {0.5f, 1.0f}, {0.0f, -655.0f}, {800.0f, 90.0f}).GetGameObject();
    // The label comes before HighScoreItem, which looks for a Text on this same object. It starts
    // empty, and stays so while the record is 0 or less.
    Label(record, "", 60.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    HighScoreItem::Settings recordSettings;
    recordSettings.saveData = inputs.saveData;
    recordSettings.previousText = "RECORD ";
    record.AddComponent<HighScoreItem>(recordSettings);
    BuildNewBest(panel, inputs, theme);

    // The table: titles right-aligned against the gutter, values left-aligned after it.
    constexpr float TableHeight = 420.0f;
    // Places are given by centre, so half the height is subtracted to put the table's top edge at
    // -760. It then ends at -1180, just above the experience line, which spans -1200 to -1300.
    auto& table = Place(panel, "Summary", {0.5f, 1.0f}, {0.0f, -760.0f - TableHeight * 0.5f}, {1000.0f, TableHeight})
                      .GetGameObject();
    SessionSummaryContainer::Settings summarySettings;
    summarySettings.sessionSummaryCollector = inputs.summaryCollector;
    // Titles span -480 to 120 and values 160 to 480 around the table's centre, which leaves a
    // gutter of 40 units between them.
    summarySettings.titles = &Column(table, "Titles", -180.0f, 600.0f, TableHeight);
    summarySettings.values = &Column(table, "Values", 320.0f, 320.0f, TableHeight);
    summarySettings.tableItemTemplate = MakeSummaryCellTemplate(theme);

    auto& experience = Place(panel, "Experience", {0.5f, 1.0f}, {0.0f, -1250.0f}, {1000.0f, 100.0f}).GetGameObject();
    Label(experience, "", 72.0f, theme.accent);
    SessionExperienceItem::Settings experienceSettings;
    experienceSettings.sessionSummaryCollector = inputs.summaryCollector;
    // The number is joined on without added spaces, so the spaces belong in these strings: 35
    // gives "TOTAL + 35 XP".
    experienceSettings.previousText = "TOTAL + ";
    experienceSettings.afterText = " XP";
    experience.AddComponent<SessionExperienceItem>(experienceSettings);

    GameOverPanel gameOver;
    gameOver.summary = &table.AddComponent<SessionSummaryContainer>(summarySettings);
    // Anchored to the bottom edge, unlike the rest of the panel, so a change in panel height moves
    // the button relative to the table.
    gameOver.restart = &Build::LabelButton(panel, "Restart", "RESTART", {0.5f, 0.0f}, {0.0f, 380.0f}, {640.0f, 230.0f},
                                           theme.accent, theme, 100.0f);
    return gameOver;
}

}  // namespace Quillo::UI::GameOver
