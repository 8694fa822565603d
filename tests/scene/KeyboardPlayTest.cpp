// The keyboard on the real scene: each key does what pressing its control does, on the visible panel only.
#include <gtest/gtest.h>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/gameplay/SessionFormButtonContainer.h"

namespace {

using namespace Quillo;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

struct KeyboardPlayTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 5};

    KeyboardPlayTest() { runner.Load(); }

    void Press(const std::string& key) {
        runner.PressKey(key);
        runner.Tick();
    }
    // The resume counts down for three seconds of real time before the run goes on.
    void WaitForResume() {
        for (int frame = 0; frame < 240 && runner.GetScene().GetTime().TimeScale() == 0.0f; ++frame) runner.Tick();
    }
    std::optional<UIScreens> Screen() {
        const auto screen = runner.CurrentScreen();
        return screen ? std::optional<UIScreens>(static_cast<UIScreens>(*screen)) : std::nullopt;
    }
    Player::PlayerFigureSpawner& Spawner() { return *runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front(); }
    const std::vector<Forms::InternalForms>& Set() {
        return runner.GetScene().FindAll<Configurations::SessionFormsSettings>().front()->FormTypes();
    }
};

TEST_F(KeyboardPlayTest, FormKeysPressTheButtonsInPanelOrderOnlyWhileTheRunFlies) {
    for (int frame = 0; frame < 5; ++frame) runner.Tick();
    ASSERT_EQ(Screen(), UIScreens::Menu);

    // On the menu a form key is bound to nothing; during the fly-in spawning is off.
    const auto menuForm = Spawner().SpawnedFigure()->InternalForm();
    const auto other = Set()[0] == menuForm ? 2 : 1;
    Press(std::to_string(other));
    EXPECT_EQ(Spawner().SpawnedFigure()->InternalForm(), menuForm);
    Press("space");
    EXPECT_EQ(Screen(), std::nullopt);
    EXPECT_FALSE(Spawner().IsSpawn());

    runner.StartRun();
    ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started);
    EXPECT_EQ(Screen(), UIScreens::GamePlay);
    const auto* panel = runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
    EXPECT_EQ(panel->ElementForms(), Set()) << "one button per form of the set, in the set's order";
    for (int key = 1; key <= 4; ++key) {
        Press(std::to_string(key));
        EXPECT_EQ(Spawner().SpawnedFigure()->InternalForm(), Set()[static_cast<std::size_t>(key - 1)]) << key;
    }
}

TEST_F(KeyboardPlayTest, ARebindingInTheLiveTableTakesEffectFromTheNextPress) {
    runner.StartRun();
    ASSERT_EQ(Screen(), UIScreens::GamePlay);
    const auto form = [this] { return Spawner().SpawnedFigure()->InternalForm(); };
    Press("2");
    ASSERT_EQ(form(), Set()[1]);

    runner.KeyBindings().Rebind(Engine::InputAction::FormButton1, "q");
    Press("1");
    EXPECT_EQ(form(), Set()[1]) << "the old key presses nothing";
    Press("q");
    EXPECT_EQ(form(), Set()[0]);
    // The pause key, moved, moves for both the gameplay and the pause panel.
    runner.KeyBindings().Rebind(Engine::InputAction::Pause, "tab");
    Press("escape");
    EXPECT_EQ(Screen(), UIScreens::GamePlay);
    Press("tab");
    EXPECT_EQ(Screen(), UIScreens::Pause);
    Press("tab");
    WaitForResume();
    EXPECT_EQ(Screen(), UIScreens::GamePlay);
}

TEST_F(KeyboardPlayTest, EscapeAndPPauseAndResumeAndTheMainKeyResumesToo) {
    runner.StartRun();
    for (const char* pauseKey : {"escape", "p"}) {
        for (const char* resumeKey : {"escape", "p", "space", "return"}) {
            Press(pauseKey);
            EXPECT_EQ(Screen(), UIScreens::Pause);
            EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);
            Press(resumeKey);
            EXPECT_EQ(Screen(), UIScreens::Pause) << "the count runs on the pause panel";
            EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 0.0f);
            WaitForResume();
            EXPECT_EQ(Screen(), UIScreens::GamePlay) << pauseKey << " then " << resumeKey;
            EXPECT_EQ(runner.GetScene().GetTime().TimeScale(), 1.0f);
        }
    }
}

// The mouse alone: a click is a pointer down and up at the centre of a control, in window pixels.
struct MousePlayTest : KeyboardPlayTest {
    void Click(const std::string& controlName) {
        auto* object = runner.GetScene().Find(controlName);
        ASSERT_NE(object, nullptr) << controlName;
        auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
        canvas->Layout();
        const auto rect = object->GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
        const glm::vec2 at = canvas->Map().Apply((rect.min + rect.max) * 0.5f);
        for (const auto phase : {Engine::PointerPhase::Down, Engine::PointerPhase::Up}) {
            Engine::PointerEvent event;
            event.phase = phase;
            event.position = at;
            runner.GetScene().Input().Push(event);
        }
        runner.Tick();
    }
};

TEST_F(MousePlayTest, PlayPauseResumeAFormButtonAndRestartAllByClicks) {
    for (int frame = 0; frame < 5; ++frame) runner.Tick();
    Click("Play");
    for (int frame = 0; frame < 120 && runner.Provider().State() != Session::SessionStates::Started; ++frame)
        runner.Tick();
    ASSERT_EQ(Screen(), UIScreens::GamePlay);
    Click("Pause");
    EXPECT_EQ(Screen(), UIScreens::Pause);
    Click("Resume");
    WaitForResume();
    EXPECT_EQ(Screen(), UIScreens::GamePlay);
    const auto* panel = runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
    const auto buttons = panel->Elements();
    ASSERT_EQ(buttons.size(), 4u);
    // The last button: a press on it (not a release) gives the figure its form.
    auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
    canvas->Layout();
    const auto rect = buttons[3]->GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
    Engine::PointerEvent down;
    down.position = canvas->Map().Apply((rect.min + rect.max) * 0.5f);
    runner.GetScene().Input().Push(down);
    runner.Tick();
    EXPECT_EQ(Spawner().SpawnedFigure()->InternalForm(), Set()[3]);

    // No more clicks: the figure meets a wall it does not fit, the game-over panel shows, and its restart
    // control starts the next run on a fresh scene, straight into its fly-in.
    for (int frame = 0; frame < 60 * 120 && Screen() != UIScreens::GameOver; ++frame) runner.Tick();
    ASSERT_EQ(Screen(), UIScreens::GameOver);
    const auto reloads = runner.GetScene().ReloadCount();
    Click("Restart");
    for (int frame = 0; frame < 120 && runner.Provider().State() != Session::SessionStates::Started; ++frame)
        runner.Tick();
    EXPECT_EQ(runner.GetScene().ReloadCount(), reloads + 1);
    EXPECT_EQ(runner.Provider().State(), Session::SessionStates::Started);
    EXPECT_EQ(Screen(), UIScreens::GamePlay);
    EXPECT_EQ(runner.PointsCounter().Points(), 0);
}

}  // namespace
