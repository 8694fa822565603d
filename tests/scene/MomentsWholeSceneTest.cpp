// The run's moments on the real scene: the crash's shake and flash (and no shake with the switch off), the
// "LEVEL UP" card naming the level's reward with the HUD's level texts following, and the new-best badge.
#include <gtest/gtest.h>

#include <string>

#include "cameras/ShakeCamera.h"
#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "player/CrashMoment.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"
#include "repository/SettingsRepository.h"
#include "scene/GameRunner.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/ScreenFlashItem.h"
#include "ui/gameover/NewBestItem.h"
#include "ui/gameplay/LevelUpCaptionItem.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Plays short automatic runs on the real content and reads cameras, captions and texts back from
// the live scene. A test prepares the save store, builds a GameRunner from AutoOptions, loads it,
// starts the run and ticks frames by hand up to the moment it wants to look at. The fixture owns
// the store and the assets, which outlive the runners, so a setting, level or record saved for one
// runner is there for the next in the same test.
struct MomentsWholeSceneTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};

    SceneSetup::SceneOptions AutoOptions(int walls) {
        SceneSetup::SceneOptions options = save.Options();
        options.autoPlay = true;
        options.autoWallLimit = walls;
        return options;
    }
    // Expects exactly one T in the scene, so a duplicated component fails the test instead of the
    // first match being read unnoticed.
    template <class T>
    static T& Only(SceneSetup::GameRunner& runner) {
        const auto all = runner.GetScene().FindAll<T>();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
    // With no match it returns a marker holding the name; the new-best test compares against that
    // exact wording to prove the badge is hidden.
    static std::string TextOf(SceneSetup::GameRunner& runner, const std::string& name) {
        for (auto* text : runner.GetScene().FindAll<Engine::Ui::Text>(false))
            if (text->GetGameObject().Name() == name) return text->GetText();
        return "<no visible " + name + ">";
    }
    // Ticks until the run has ended, at most a minute of game time.
    static bool TickToCrash(SceneSetup::GameRunner& runner) {
        for (int frame = 0; frame < 3600; ++frame) {
            runner.Tick();
            // Looking after each tick stops on the very frame the run ends, so the caller can
            // still catch the flash while it is bright.
            if (runner.Provider().State() == Session::SessionStates::End) return true;
        }
        return false;
    }
};

TEST_F(MomentsWholeSceneTest, ACrashShakesTheCameraBrieflyAndFlashesAndTheShakeSwitchKeepsTheCameraStill) {
    for (const bool shakeOn : {true, false}) {
        Repository::SettingsRepository(&save.Preferences()).SaveScreenShake(shakeOn);
        SceneSetup::GameRunner runner(assets, AutoOptions(3), 5);
        runner.Load();
        runner.StartRun();
        auto& camera = Only<Cameras::ShakeCamera>(runner).GetTransform();
        // Taken in local space, so a moving parent is not mistaken for shake; the offsets below
        // are measured from here.
        const glm::vec3 rest = camera.LocalPosition();
        ASSERT_TRUE(TickToCrash(runner));
        auto& flash = Only<UI::Common::ScreenFlashItem>(runner);
        EXPECT_TRUE(flash.IsFlashing()) << shakeOn;
        EXPECT_GT(flash.CurrentAlpha(), 0.5f);

        float furthest = 0.0f;
        // The largest offset of the second is kept, because by its last frame the camera is back
        // at rest and would show none.
        for (int frame = 0; frame < 60; ++frame) {
            runner.Tick();
            furthest = std::max(furthest, glm::length(camera.LocalPosition() - rest));
        }
        if (shakeOn)
            EXPECT_GT(furthest, 0.05f) << "the camera shook";
        else
            EXPECT_EQ(furthest, 0.0f) << "shake off: the camera never moved";
        EXPECT_FALSE(Only<Player::CrashMoment>(runner).IsShaking()) << "a second is long past the shake";
        EXPECT_EQ(camera.LocalPosition(), rest) << "the camera is put back where it stood";
        EXPECT_FALSE(flash.IsFlashing());
        EXPECT_EQ(flash.CurrentAlpha(), 0.0f);
    }
}

TEST_F(MomentsWholeSceneTest, ALevelGainedMidRunShowsTheLevelsRewardOnTheCardAndTheHudReadsTheNewLevel) {
    // One experience short of level 3: the first passed wall gains it.
    save.Store().SetLevel(2);
    // Loaded only to ask what the level after 2 needs; it is neither started nor ticked, and the
    // answer goes into the store before the runner under test loads.
    SceneSetup::GameRunner probe(assets, save.Options(), 1);
    probe.Load();
    const auto needed = Only<Levels::LevelData>(probe).GetNextLevel()->ExperienceNeeded();
    save.Store().SetExperience(needed - 1);

    SceneSetup::GameRunner runner(assets, AutoOptions(20), 5);
    runner.Load();
    runner.StartRun();
    auto& levels = Only<Levels::LevelData>(runner);
    auto& caption = Only<UI::Gameplay::LevelUpCaptionItem>(runner);
    EXPECT_FALSE(caption.IsShowing());
    // Stops on the frame that reaches level 3, while the card is still up; the 3600 frames bound a
    // run that gains too little.
    for (int frame = 0; frame < 3600 && levels.CurrentLevel() < 3; ++frame) runner.Tick();
    ASSERT_EQ(levels.CurrentLevel(), 3);
    ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started) << "gained mid-run";

    EXPECT_EQ(TextOf(runner, "Level"), "3");
    EXPECT_EQ(TextOf(runner, "NextLevel"), "4");
    EXPECT_EQ(TextOf(runner, "Remaining"),
              std::to_string(*levels.GetRemainingExperienceForNextLevel()) + " XP to next level");

    ASSERT_TRUE(caption.IsShowing());
    const auto* reward = Only<Rewards::RewardData>(runner).GetByLevel(3);
    ASSERT_NE(reward, nullptr) << "the content opens a reward at level 3";
    // Compares addresses: the card must point at the very entry GetByLevel returns, not at an
    // equal copy.
    EXPECT_EQ(caption.ShownReward(), reward);
    EXPECT_EQ(TextOf(runner, "LevelUpTitle"), UI::Gameplay::LevelUpCaptionItem::Title);
    EXPECT_EQ(TextOf(runner, "LevelUpLevel"), "LEVEL 3");
    EXPECT_EQ(TextOf(runner, "LevelUpReward"), UI::Gameplay::LevelUpCaptionItem::RewardLine(*reward));
    for (int frame = 0; frame < 4 * 60; ++frame) runner.Tick();
    EXPECT_FALSE(caption.IsShowing()) << "the card goes after a few seconds";
}

TEST_F(MomentsWholeSceneTest, TheFirstRunWithPointsEndsOnNewBestAndAWeakerRunDoesNot) {
    // The order matters: the run of 4 leaves its record in the shared save, so the run of 2 has 4
    // to beat and shows no badge. The other way round, both would be new bests.
    for (const int walls : {4, 2}) {
        SceneSetup::GameRunner runner(assets, AutoOptions(walls), 3);
        runner.Load();
        runner.StartRun();
        const auto run = runner.PlayUntilEnd(600.0);
        ASSERT_TRUE(run.ended);
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::GameOver);
        const bool first = walls == 4;
        EXPECT_EQ(Only<UI::GameOver::NewBestItem>(runner).IsShown(), first) << walls;
        EXPECT_EQ(TextOf(runner, "Badge"), first ? UI::GameOver::NewBestItem::Caption : "<no visible Badge>");
        EXPECT_EQ(TextOf(runner, "Record"), "RECORD " + std::to_string(run.record));
    }
}

}  // namespace
