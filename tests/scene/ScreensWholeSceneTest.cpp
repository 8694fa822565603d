// The screens' controls on the real scene: back to the menu from a pause, the stored sound switch at launch,
// and the figure hidden behind the progress and collection screens.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/AudioSource.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "progression/TestSaveStore.h"
#include "repository/SettingsRepository.h"
#include "repository/TemporaryDirectory.h"
#include "scene/GameRunner.h"
#include "session/SessionStateProvider.h"
#include "ui/SoundSwitcherItem.h"
#include "ui/UIScreenSwitcher.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Drives the real scene through its visible buttons and keys, frame by frame, and checks the
// screen, session state, sound and figure that result. The fixture builds the runner from the save
// and the assets, so those two members must stay declared ahead of it. Loading is left to each
// test, which lets a test store a setting first. The helpers look everything up in the current
// scene on each call, so they keep working after a press has replaced that scene.
struct ScreensWholeSceneTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 6};

    std::optional<UIScreens> Screen() { return runner.CurrentScreen(); }
    void Ticks(int frames) {
        for (int frame = 0; frame < frames; ++frame) runner.Tick();
    }
    void WaitForMenu() {
        // Waits at most 120 frames, so a menu that never comes up fails the assertion instead of
        // hanging the test.
        for (int frame = 0; frame < 120 && Screen() != UIScreens::Menu; ++frame) runner.Tick();
        ASSERT_EQ(Screen(), UIScreens::Menu);
    }
    // Presses the visible control of that name, as a click would.
    void Press(const std::string& controlName) {
        // Only active buttons are searched, so a control on a hidden screen counts as missing.
        for (auto* button : runner.GetScene().FindAll<Engine::Ui::Button>(false))
            if (button->GetGameObject().Name() == controlName) {
                button->Press();
                runner.Tick();
                // Leaves at the first match: the press may have replaced the scene, so the rest of
                // the list must not be touched, and FAIL below is reached only when nothing
                // matched.
                return;
            }
        FAIL() << "no visible control " << controlName;
    }
    bool FigureShown() {
        const auto* spawner = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front();
        const auto* figure = spawner->SpawnedFigure();
        // No spawned figure counts as not shown, and so does a figure whose parent is inactive.
        return figure && figure->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(ScreensWholeSceneTest, MenuFromThePauseGivesAFreshSceneThatRunsAndShowsItsMenu) {
    runner.Load();
    runner.StartRun();
    ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started);
    runner.PressKey("escape");
    runner.Tick();
    ASSERT_EQ(Screen(), UIScreens::Pause);
    // Pins the stopped clock first, so that the scale of 1 expected later proves a change.
    ASSERT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);

    Press("Menu");
    // The clock, provider and screen are asked for anew after these frames, as the objects from
    // before the press belong to the old scene.
    Ticks(30);
    EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(runner.Provider().State(), Session::SessionStates::Initialized);
    EXPECT_EQ(Screen(), UIScreens::Menu) << "the fresh scene's cover lifts and its menu comes up";
}

TEST_F(ScreensWholeSceneTest, AStoredSoundOffMutesEverySoundFromLaunch) {
    // Must be stored before Load, because the test is about a launch that finds the sound already
    // off.
    Repository::SettingsRepository(&save.Preferences()).SaveSoundOn(false);
    runner.Load();
    WaitForMenu();  // the switch wakes with the menu, before any sound can play
    // Takes sources on inactive objects as well, so sounds of screens not yet shown are covered.
    const auto sources = runner.GetScene().FindAll<Engine::AudioSource>(true);
    ASSERT_FALSE(sources.empty());
    for (const auto* source : sources) EXPECT_TRUE(source->Mute()) << source->Clip();
    EXPECT_FALSE(runner.GetScene().FindAll<UI::SoundSwitcherItem>(true).front()->SoundOn());

    Press("Play");
    for (const auto* source : sources) {
        if (source->Clip() == "click") {
            // The click was asked for once and counted as a muted play, so the button still
            // triggers its sound while muted.
            EXPECT_EQ(source->MutedPlayCount(), 1);
        }
    }
}

TEST_F(ScreensWholeSceneTest, TheFigureHidesBehindProgressAndCollectionAndShowsAgainOnTheMenu) {
    runner.Load();
    WaitForMenu();
    ASSERT_TRUE(FigureShown());
    for (const char* screen : {"Progress", "Collection"}) {
        SCOPED_TRACE(screen);
        // Each pass starts from the menu, where these buttons are visible; the checks at the end
        // of the previous pass confirm the return to it.
        Press(screen);
        EXPECT_NE(Screen(), UIScreens::Menu);
        EXPECT_FALSE(FigureShown());
        runner.PressKey("space");  // the screen's back control
        runner.Tick();
        EXPECT_EQ(Screen(), UIScreens::Menu);
        EXPECT_TRUE(FigureShown());
    }
}

}  // namespace
