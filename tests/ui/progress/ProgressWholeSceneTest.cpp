// The progress panel in the real scene: opened from the menu it shows every authored level, at the saved level,
// and opening it again after the back control does not pile up items.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/progress/OneLevelItem.h"
#include "ui/progress/ProgressBarContainer.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Plays the real scene from a saved level and checks that the progress strip covers the whole
// authored ladder. The save is written first, then the runner loads and WaitForMenu ticks until
// the menu is current. Press finds a button by name, presses it and ticks once, so the new screen
// can be read straight after.
struct ProgressWholeSceneTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 6};

    void WaitForMenu() {
        for (int frame = 0; frame < 120 && runner.CurrentScreen() != UIScreens::Menu; ++frame) runner.Tick();
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    }
    void Press(const std::string& controlName) {
        // Passing false leaves out hidden objects, so a name that several panels share, such as a
        // back control, resolves to the one on the open screen.
        for (auto* button : runner.GetScene().FindAll<Engine::Ui::Button>(false))
            if (button->GetGameObject().Name() == controlName) {
                button->Press();
                runner.Tick();
                return;
            }
        FAIL() << "no visible control " << controlName;
    }
    UI::Progress::ProgressBarContainer& Container() {
        return *runner.GetScene().FindAll<UI::Progress::ProgressBarContainer>(true).front();
    }
};

TEST_F(ProgressWholeSceneTest, TheMenuOpensTheWholeLadderAtTheSavedLevel) {
    // Set before Load, so the game starts from this level.
    save.Store().SetLevel(12);
    runner.Load();
    WaitForMenu();
    const auto levels = runner.GetScene().FindAll<Levels::LevelData>().front()->OrderedLevels().size();
    ASSERT_GT(levels, 12u);

    // Two rounds, since items left over from the first would show up only in the counts of the
    // second.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Press("Progress");
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Progress);
        auto& container = Container();
        EXPECT_EQ(container.LevelItemsCount(), static_cast<int>(levels));
        EXPECT_EQ(container.GetGameObject().Children().size(), levels);
        const auto items = container.Items();
        EXPECT_TRUE(items[12]->ItemData().ToNextLevelExp.has_value());
        EXPECT_FALSE(items[13]->ItemData().IsAchieved);
        const auto* scroll = container.GetGameObject().GetComponentInParent<Engine::Ui::ScrollRect>();
        // Level 12 over the last level's index. The ladder's length comes from the content, so the
        // expected share is worked out here and not written as a number.
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 12.0f / static_cast<float>(levels - 1), 1e-3f);
        Press("Back");
        EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    }
}

}  // namespace
