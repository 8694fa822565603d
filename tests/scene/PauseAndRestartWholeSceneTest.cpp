// Pausing and retrying on the real scene: the resume's three-second count, the pause's way to the menu ending the
// run properly, and the game-over restart flying straight into the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/ResumeCountdown.h"
#include "ui/UIScreenSwitcher.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;
using Session::SessionStates;

// Drives pause, resume, menu and restart through the same buttons and keys a player uses, then
// checks session state, time scale, screen and recorded analytics. Presses take effect at once,
// while keys and scene reloads are followed by ticks before their result is read. Each test builds
// one runner over the fixture's save store and analytics recorder; recorded calls pile up across
// the runs of a test, so the tests clear them or compare with an earlier count.
struct PauseAndRestartTest : ::testing::Test {
    TestSaveStore save;
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};

    SceneSetup::SceneOptions Options(bool autoPlay) {
        SceneSetup::SceneOptions options = save.Options();
        options.publisherAnalytics = &analytics;
        options.autoPlay = autoPlay;
        return options;
    }
    // Returns null when no visible button has the name, which the tests also use to prove that a
    // control is hidden.
    static Engine::Ui::Button* Visible(SceneSetup::GameRunner& runner, const std::string& name) {
        for (auto* button : runner.GetScene().FindAll<Engine::Ui::Button>(false))
            if (button->GetGameObject().Name() == name) return button;
        return nullptr;
    }
    static float FigureZ(SceneSetup::GameRunner& runner) {
        const auto* spawner = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front();
        return spawner->SpawnedFigure()->GetTransform().Position().z;
    }
};

TEST_F(PauseAndRestartTest, ResumeCountsThreeTwoOneInRealTimeWhileTheRunStaysFrozen) {
    SceneSetup::GameRunner runner(assets, Options(false), 4);
    runner.Load();
    runner.StartRun();
    for (int frame = 0; frame < 30; ++frame) runner.Tick();
    runner.PressKey("escape");
    runner.Tick();
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::Pause);
    const float frozenAt = FigureZ(runner);

    auto* resume = Visible(runner, "Resume");
    ASSERT_NE(resume, nullptr);
    resume->Press();
    EXPECT_EQ(Visible(runner, "Resume"), nullptr) << "the controls step aside for the count";
    EXPECT_EQ(Visible(runner, "Menu"), nullptr);
    const auto* countdown = runner.GetScene().FindAll<UI::ResumeCountdown>().front();
    const auto* number = runner.GetScene().Find("ResumeCount")->GetComponent<Engine::Ui::Text>();
    std::vector<std::string> shown;
    int frames = 0;
    // The time scale stays at zero in here, so the count has to advance on unscaled time. The
    // limit of 600 frames, ten seconds, turns a stuck count into a failure instead of an endless
    // loop.
    while (countdown->IsCounting() && frames < 600) {
        // Notes the text only when it changes, so about 180 frames shrink to the three numbers in
        // the order they appeared.
        if (shown.empty() || shown.back() != number->GetText()) shown.push_back(number->GetText());
        EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);
        EXPECT_EQ(runner.CurrentScreen(), UIScreens::Pause);
        runner.Tick();
        ++frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(frames * SceneSetup::GameRunner::FrameSeconds, 3.0f, 2.0f / 60.0f);
    EXPECT_EQ(FigureZ(runner), frozenAt) << "nothing moved during the count";
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::GamePlay);

    // The next pause shows the panel's controls again, and a second press on resume while counting changes nothing.
    runner.PressKey("escape");
    runner.Tick();
    ASSERT_NE(Visible(runner, "Resume"), nullptr);
    Visible(runner, "Resume")->Press();
    for (int frame = 0; frame < 60; ++frame) runner.Tick();
    runner.PressKey("return");  // the pause's main key, bound to the hidden resume control
    runner.Tick();
    // Sixty ticks and one more after the key make 61 frames: 3 - 61/60 is 2 - 1/60, about 1.98
    // seconds. Had the key restarted the count, nearly three seconds would remain.
    EXPECT_NEAR(countdown->RemainingSeconds(), 2.0f - 1.0f / 60.0f, 2.0f / 60.0f);
    // The window losing the focus mid-count: back to the pause panel, still frozen.
    runner.PauseRun();
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_NE(Visible(runner, "Resume"), nullptr);
    // Four seconds outlast the full three-second count, so a count still running in the background
    // would have resumed the run by now.
    for (int frame = 0; frame < 240; ++frame) runner.Tick();
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Pause);
}

TEST_F(PauseAndRestartTest, MenuFromThePauseEndsTheRunFirstSoItsRecordComboAndFailureCount) {
    SceneSetup::GameRunner runner(assets, Options(true), 7);
    runner.Load();
    runner.StartRun();
    for (int frame = 0; frame < 60 * 60 && runner.PointsCounter().Points() < 4; ++frame) runner.Tick();
    // Read before the pause, to be compared with both the saved record and the score sent with the
    // failure.
    const int points = runner.PointsCounter().Points();
    ASSERT_GE(points, 4);
    auto* statistics = runner.FindSummaryCollector();
    ASSERT_NE(statistics, nullptr);
    statistics->IncreaseSoCloseCombo();  // a combo of two near misses, for the end of the run to pay
    statistics->IncreaseSoCloseCombo();
    runner.PauseRun();
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::Pause);
    std::vector<int> payments;
    runner.GetScene().FindAll<Levels::SessionExperienceAdder>().front()->OnAddExperience.Subscribe(
        [&payments](int amount) { payments.push_back(amount); });
    // Cleared, like the payments subscribed to, only after the pause, so what is counted below
    // comes from the menu press alone.
    analytics.Clear();

    Visible(runner, "Menu")->Press();
    EXPECT_EQ(runner.Provider().State(), SessionStates::End) << "the end handlers ran before the reload";
    EXPECT_EQ(save.Store().RecordPoints(), points);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_GT(payments.front(), 0);
    // The collector belongs to the scene being left, so its reward is read before the ticks that
    // bring in the fresh one.
    EXPECT_EQ(payments.front(), statistics->MaxComboStatistic().Reward);
    ASSERT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelFail), 1u);
    EXPECT_EQ(analytics.Last(Analytics::PublisherAnalyticsCall::LevelFail)->level->score, points);

    for (int frame = 0; frame < 60; ++frame) runner.Tick();
    EXPECT_EQ(runner.Provider().State(), SessionStates::Initialized);
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu) << "a fresh scene's menu, and no game-over panel";
    // The zero time scale of the pause must not carry over into the reloaded scene.
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 1.0f);
}

TEST_F(PauseAndRestartTest, RestartFliesStraightIntoTheNextRunAndAPlainReloadStillStopsAtTheMenu) {
    SceneSetup::GameRunner runner(assets, Options(false), 5);
    runner.Load();
    runner.StartRun();
    // Nobody steers here, so the run ends by itself; two minutes of frames bound the wait.
    for (int frame = 0; frame < 60 * 120 && runner.CurrentScreen() != UIScreens::GameOver; ++frame) runner.Tick();
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::GameOver);
    // Both counts already include the first run, so the checks after the restart look for exactly
    // one more of each.
    const auto reloads = runner.GetScene().ReloadCount();
    const auto starts = analytics.Count(Analytics::PublisherAnalyticsCall::LevelStart);

    Visible(runner, "Restart")->Press();
    int frames = 0;
    // Gives up after 300 frames, five seconds; the check below is stricter and wants fewer than
    // two seconds, about 120 frames.
    while (runner.Provider().State() != SessionStates::Started && frames < 300) {
        runner.Tick();
        ++frames;
    }
    EXPECT_EQ(runner.GetScene().ReloadCount(), reloads + 1) << "the scene still reloads";
    EXPECT_EQ(runner.Provider().State(), SessionStates::Started) << "no tap on play was needed";
    EXPECT_LT(frames * SceneSetup::GameRunner::FrameSeconds, 2.0f) << "the menu's wait plus the fly-in";
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::GamePlay);
    EXPECT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelStart), starts + 1) << "the attempt counts";

    // The wish served one reload only.
    runner.Reload();
    // Two seconds is the time within which the restart above had to be flying, so a wish left over
    // would show as a started run here.
    for (int frame = 0; frame < 120; ++frame) runner.Tick();
    EXPECT_EQ(runner.Provider().State(), SessionStates::Initialized);
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
}

}  // namespace
