// The game-over summary on the real scene: an automatic run to its crash, then the panel's table and texts
// hold that run's numbers.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "progression/SessionSummaryCollector.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/gameover/SessionSummaryContainer.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Plays an automatic run to its end and compares the texts of the game-over panel with the run's
// own figures. The expected values come from the result that PlayUntilEnd returns and from the
// summary collector in the scene. TextOf reads the labels outside the table by object name and
// returns a readable placeholder when none matches, so a failed comparison says which label was
// missing.
std::string TextOf(Engine::Scene& scene, const std::string& name) {
    for (auto* text : scene.FindAll<Engine::Ui::Text>(false))
        if (text->GetGameObject().Name() == name) return text->GetText();
    return "<no visible " + name + ">";
}

TEST(GameOverWholeScene, AnAutomaticRunEndsOnASummaryOfItsOwnNumbers) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::SceneOptions options = save.Options();
    options.autoPlay = true;
    options.autoWallLimit = 5;
    SceneSetup::GameRunner runner(assets, options, 3);
    runner.Load();
    runner.StartRun();
    const auto run = runner.PlayUntilEnd(600.0);
    ASSERT_TRUE(run.ended);
    // The panel may appear some time after the run has ended, so up to 180 more frames are
    // allowed, stopping at the first one that shows it.
    for (int frame = 0; frame < 180 && runner.CurrentScreen() != UIScreens::GameOver; ++frame) runner.Tick();
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::GameOver);

    auto& scene = runner.GetScene();
    const auto containers = scene.FindAll<UI::GameOver::SessionSummaryContainer>(false);
    ASSERT_EQ(containers.size(), 1u);
    const auto& rows = containers.front()->CreatedRows();
    // The rows are indexed up to 4 below, so a wrong count has to stop the test here.
    ASSERT_EQ(rows.size(), 5u);
    const auto& statistics = *scene.FindAll<Statistics::SessionSummaryCollector>().front();
    // The expected count is the wall limit set in the options, which ties the collector to the run
    // before its rewards are used as expected values.
    EXPECT_EQ(statistics.PassedWallsStatistics().Count, 5);
    EXPECT_EQ(rows[0].first->GetText(), "WALLS: 5");
    EXPECT_EQ(rows[0].second->GetText(), "+ " + std::to_string(statistics.PassedWallsStatistics().Reward) + " XP");
    // This row carries two statistics: their captions share one text, split by a line break, and
    // their rewards are added into a single amount.
    EXPECT_EQ(rows[2].first->GetText(),
              "SO CLOSE: " + std::to_string(run.soClose) + "\r\nMAX COMBO: " + std::to_string(run.maxCombo));
    EXPECT_EQ(
        rows[2].second->GetText(),
        "+ " + std::to_string(statistics.SoCloseStatistics().Reward + statistics.MaxComboStatistic().Reward) + " XP");
    EXPECT_EQ(rows[4].first->GetText(), "MISSIONS COMPLETED: " + std::to_string(run.missions));
    EXPECT_EQ(TextOf(scene, "Experience"), "TOTAL + " + std::to_string(run.earned) + " XP");
    EXPECT_EQ(TextOf(scene, "Record"), "RECORD 5");
}

}  // namespace
