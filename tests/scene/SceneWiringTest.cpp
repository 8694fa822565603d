// The real scene makes every wire its components require: nothing it builds, shows or spawns warns of a
// missing reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "engine/CapturedLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "player/move/PlayerMover.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"

namespace {

using namespace Quillo;

std::vector<std::string> MissingReferences(const std::vector<std::string>& lines) {
    std::vector<std::string> missing;
    for (const auto& line : lines)
        if (line.find("missing reference") != std::string::npos) missing.push_back(line);
    return missing;
}

// Every panel shown once, so that the components below each of them wake; then the menu again.
void ShowEveryPanel(Engine::Scene& scene) {
    auto* switcher = scene.FindAll<UI::UIScreenSwitcher>().front();
    for (std::size_t i = 0; i < UI::UIScreenSwitcher::ScreenCount; ++i) {
        Engine::GameObject* panel = switcher->Screen(static_cast<UI::UIScreenSwitcher::UIScreens>(i));
        ASSERT_NE(panel, nullptr);
        const bool wasActive = panel->ActiveSelf();
        panel->SetActive(true);
        panel->SetActive(wasActive);
    }
}

TEST(SceneWiringTest, TheRealSceneThroughSwitchFormWallsBiomesAndAReloadWarnsOfNoMissingReference) {
    TestSaveStore save;
    // Ten picked forms from the first run on, so switch-form walls and the form choice come up too.
    Content::GameContent content = Content::LoadContent(QUILLO_CONTENT_DIR);
    for (int i = 0; i < 4; ++i) {
        content.Forms.StartForms.push_back(content.Forms.RewardForms.front());
        content.Forms.RewardForms.erase(content.Forms.RewardForms.begin());
    }
    SceneSetup::SceneAssets assets{std::move(content)};
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneOptions options;
    options.autoPlay = true;
    options.autoWallLimit = 150;
    options.publisherAnalytics = &analytics;

    const QuilloTest::CapturedLog log;
    SceneSetup::GameRunner runner(assets, options, 7);
    runner.Load();
    ShowEveryPanel(runner.GetScene());
    runner.StartRun();
    const auto summary = runner.PlayUntilEnd(3600.0);
    ASSERT_TRUE(summary.ended);
    ASSERT_GE(summary.points, 140) << "the run passes two switch-form walls";
    runner.Reload();
    runner.Tick();
    runner.Tick();

    EXPECT_EQ(MissingReferences(log.lines), std::vector<std::string>{});
}

TEST(SceneWiringTest, AComponentBuiltWithoutARequiredWireSaysSoOnceByName) {
    const QuilloTest::CapturedLog log;
    Engine::Scene scene;
    scene.Load([](Engine::Scene& s) { s.CreateObject("PlayerMover").AddComponent<Move::PlayerMover>(); });
    scene.Tick(SceneSetup::GameRunner::FrameSeconds);
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"PlayerMover on 'PlayerMover': missing reference playerFigureSpawner"});
}

}  // namespace
