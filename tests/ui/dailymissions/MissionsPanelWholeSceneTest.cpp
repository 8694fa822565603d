// The missions panel on the real scene: opened from the menu by its key and by a click, closed by Escape and
// by its back button, its rows one per live mission.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/dailymissions/DailyMissionContainerView.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Runs the game on the shipped content through GameRunner, one tick at a time, and checks the
// current screen after each input. Tests first call LoadToMenu, then send a key with PressKey or a
// pointer press with Click; input is pushed first and the tick that follows acts on it. The
// members are declared in the order they depend on each other: the runner takes the assets and the
// save's options, so it comes last.
struct MissionsPanelWholeSceneTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 4};

    void LoadToMenu() {
        runner.Load();
        runner.GetScene().Input().SetScreenSize({540.0f, 960.0f});
        // Stops at the menu or after 120 ticks, so a game that never gets there fails the
        // assertion below instead of looping for ever.
        for (int frame = 0; frame < 120 && runner.CurrentScreen() != UIScreens::Menu; ++frame) runner.Tick();
        ASSERT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    }
    // A click at the centre of the panel's control, in window pixels.
    void Click(const std::string& panelName, const std::string& controlName) {
        auto* panel = runner.GetScene().Find(panelName);
        ASSERT_NE(panel, nullptr) << panelName;
        Engine::GameObject* object = nullptr;
        // Looks at direct children only, so a control nested deeper in the panel is not found.
        for (const auto& child : panel->Children())
            if (child->Name() == controlName) object = child.get();
        ASSERT_NE(object, nullptr) << controlName;
        auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
        // Laid out before the rectangle is read, so the click lands where the control is now.
        canvas->Layout();
        const auto rect = object->GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
        const glm::vec2 at = canvas->Map().Apply((rect.min + rect.max) * 0.5f);
        // Down and Up are both queued before the single tick below, so the whole click is handled
        // in one frame.
        for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            Engine::PointerEvent event;
            event.phase = phase;
            event.position = at;
            runner.GetScene().Input().Push(event);
        }
        runner.Tick();
    }
};

TEST_F(MissionsPanelWholeSceneTest, MOpensTheListFromTheMenuAndEscapeGoesBack) {
    LoadToMenu();
    runner.PressKey("m");
    runner.Tick();
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::Missions);
    runner.Tick();
    const auto* container = runner.GetScene().FindAll<DailyMissions::Core::ActiveDailyMissionsContainer>().front();
    const auto* list = runner.GetScene().FindAll<UI::DailyMissions::DailyMissionContainerView>().front();
    // Without this check an empty list beside an empty container would pass the size comparison
    // below.
    ASSERT_FALSE(container->DailyMissions().empty()) << "a fresh save gets its missions";
    EXPECT_EQ(list->Items().size(), container->DailyMissions().size());

    runner.PressKey("escape");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
    // Pressed a second time to show that closing with Escape leaves the list ready to open again.
    runner.PressKey("m");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Missions);
}

TEST_F(MissionsPanelWholeSceneTest, ClicksOpenTheListFromTheMenuAndItsBackButtonCloses) {
    LoadToMenu();
    Click("MenuPanel", "Missions");
    ASSERT_EQ(runner.CurrentScreen(), UIScreens::Missions);
    Click("MissionsPanel", "Back");
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::Menu);
}

TEST_F(MissionsPanelWholeSceneTest, TheMissionsKeyDoesNothingDuringARun) {
    LoadToMenu();
    runner.StartRun();
    runner.PressKey("m");
    runner.Tick();
    EXPECT_EQ(runner.CurrentScreen(), UIScreens::GamePlay);
}

}  // namespace
