// The screen switcher: one panel at a time, the launch cover, the delayed game-over panel.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/Scene.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Runs the screen switcher with a real session state provider and bare objects as panels, and
// compares the list of active panels after each step. Load creates the panels and then the
// switcher, which hides them and waits before showing the menu. From there the tests either call
// the switcher directly or start and end runs on the provider, which the switcher answers by
// changing panels. The panel recorded when hiding decides what may follow, so several tests check
// PreviousScreen as well.
constexpr float Frame = 1.0f / 60.0f;

struct UIScreenSwitcherTest : ::testing::Test {
    Engine::Scene scene;
    Session::SessionStateProvider* provider = nullptr;
    UI::UIScreenSwitcher* switcher = nullptr;
    Engine::GameObject* plug = nullptr;
    // Panels the authored scene leaves active, in UIScreens order.
    std::vector<UIScreens> authoredActive{UIScreens::GamePlay, UIScreens::Pause};

    void Load() {
        scene.Load([this](Engine::Scene& s) {
            provider = &s.CreateObject("Provider").AddComponent<Session::SessionStateProvider>();
            plug = &s.CreateObject("Plug");
            UI::UIScreenSwitcher::Settings settings;
            settings.sessionStateProvider = provider;
            settings.plug = plug;
            // The order must match UIScreens, because the index is cast to that type both here and
            // in Visible. A swapped pair would activate and report the wrong panels.
            Engine::Ref<Engine::GameObject>* roots[] = {&settings.menu,       &settings.gameOver, &settings.progress,
                                                        &settings.gamePlay,   &settings.pause,    &settings.collection,
                                                        &settings.switchForm, &settings.missions, &settings.settings,
                                                        &settings.developer};
            for (std::size_t i = 0; i < UI::UIScreenSwitcher::ScreenCount; ++i) {
                auto& root = s.CreateObject("Panel" + std::to_string(i));
                // The active states are set before the switcher is added below, as it records and
                // hides the active panel on creation.
                root.SetActive(std::find(authoredActive.begin(), authoredActive.end(), static_cast<UIScreens>(i)) !=
                               authoredActive.end());
                *roots[i] = &root;
            }
            switcher = &s.CreateObject("Switcher").AddComponent<UI::UIScreenSwitcher>(settings);
        });
    }
    void Play(float seconds) {
        // Rounds to the nearest frame: 0.98 s becomes 59 frames and 0.05 s becomes 3.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5f); ++frame) scene.Tick(Frame);
    }
    // Every panel that is itself active.
    std::vector<UIScreens> Visible() const {
        // Collects all active panels in list order instead of stopping at the first, so a second
        // panel left showing makes the comparison fail.
        std::vector<UIScreens> visible;
        for (std::size_t i = 0; i < UI::UIScreenSwitcher::ScreenCount; ++i)
            if (switcher->Screen(static_cast<UIScreens>(i))->ActiveSelf()) visible.push_back(static_cast<UIScreens>(i));
        return visible;
    }
    // From launch to a started run on the gameplay panel.
    void StartRun() {
        Load();
        // Lets the launch wait pass, so the menu is up before it is hidden; a menu still pending
        // could otherwise appear over the run.
        Play(0.1f);
        switcher->HideAllScreens();
        provider->StartSession();
    }
};

using Screens = std::vector<UIScreens>;

TEST_F(UIScreenSwitcherTest, TheCoverStaysUpUntilTheMenuShowsAfterAHundredthOfASecond) {
    Load();
    // Creation recorded the first authored active panel in list order, then hid them all.
    EXPECT_EQ(switcher->PreviousScreen(), UIScreens::GamePlay);
    EXPECT_EQ(Visible(), Screens{});
    // This frame's time does not count towards the wait: with it, 0.005 + 0.009 would already
    // exceed 0.01 s and the cover would be gone at the next check.
    scene.Tick(0.005f);  // the first frame: the switcher starts its wait
    scene.Tick(0.009f);
    EXPECT_TRUE(plug->ActiveSelf());
    EXPECT_EQ(Visible(), Screens{});
    // 0.009 + 0.002 makes 0.011 s, just past the wait.
    scene.Tick(0.002f);
    EXPECT_FALSE(plug->ActiveSelf());
    EXPECT_EQ(Visible(), Screens{UIScreens::Menu});
}

TEST_F(UIScreenSwitcherTest, ACrashShowsNothingForASecondThenTheGameOverPanel) {
    StartRun();
    EXPECT_EQ(Visible(), Screens{UIScreens::GamePlay});
    provider->EndSession();
    EXPECT_EQ(Visible(), Screens{});
    // 59 frames are about 0.983 s, just short of the second; the 3 frames that follow bring it to
    // about 1.033 s.
    Play(0.98f);
    EXPECT_EQ(Visible(), Screens{});
    Play(0.05f);
    EXPECT_EQ(Visible(), Screens{UIScreens::GameOver});
}

TEST_F(UIScreenSwitcherTest, NoGameOverPanelWhenTheRunIsTornDownWithinTheSecond) {
    StartRun();
    provider->EndSession();
    Play(0.5f);
    provider->InitializeSession();  // tears the ended run down: the menu comes back
    EXPECT_EQ(Visible(), Screens{UIScreens::Menu});
    // 1.5 s after the crash in total, so a delayed game-over panel that was still pending would
    // have replaced the menu by now.
    Play(1.0f);
    EXPECT_EQ(Visible(), Screens{UIScreens::Menu});
}

TEST_F(UIScreenSwitcherTest, NoGameOverPanelWhenTheRunEndsFromThePause) {
    StartRun();
    // With the pause showing, ending the run records Pause instead of GamePlay, and the game-over
    // panel follows only a recorded gameplay panel.
    switcher->ChangeOnPause();
    provider->EndSession();
    EXPECT_EQ(switcher->PreviousScreen(), UIScreens::Pause);
    Play(1.5f);
    EXPECT_EQ(Visible(), Screens{});
}

TEST_F(UIScreenSwitcherTest, HidingTwiceKeepsTheFirstRecord) {
    Load();
    Play(0.1f);
    switcher->HideAllScreens();
    // Nothing is active the second time, and finding no panel must not overwrite the recorded
    // menu.
    switcher->HideAllScreens();
    EXPECT_EQ(switcher->PreviousScreen(), UIScreens::Menu);
    // The game-over control does nothing unless the gameplay panel was recorded.
    switcher->ChangeOnGameOver();
    EXPECT_EQ(Visible(), Screens{});
}

TEST_F(UIScreenSwitcherTest, EveryOperationShowsExactlyItsPanel) {
    Load();
    Play(0.1f);
    using Operation = std::function<void(UI::UIScreenSwitcher&)>;
    // The order is part of the test: each operation starts from the panel the one before it
    // showed, and no step repeats the current panel.
    const std::vector<std::pair<Operation, UIScreens>> cases = {
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnProgress(); }, UIScreens::Progress},
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnMenu(); }, UIScreens::Menu},
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnCollection(); }, UIScreens::Collection},
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnGameplay(); }, UIScreens::GamePlay},
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnPause(); }, UIScreens::Pause},
        {[](UI::UIScreenSwitcher& s) { s.ChangeOnSwitchForm(); }, UIScreens::SwitchForm},
    };
    std::optional<UIScreens> shown = UIScreens::Menu;
    for (const auto& [operation, screen] : cases) {
        operation(*switcher);
        EXPECT_EQ(Visible(), Screens{screen});
        // The recorded panel must be the one the previous step showed, beginning with the menu
        // from launch.
        EXPECT_EQ(switcher->PreviousScreen(), shown);
        shown = screen;
    }
}

}  // namespace
