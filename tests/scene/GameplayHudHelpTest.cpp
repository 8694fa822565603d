// What the gameplay panel tells a new player, on the real scene: the first-run hint until a few walls are passed
// once, the key on each form button while the keyboard is in use, the current form's frame and the buttons' fade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"
#include "ui/common/PointerDownButton.h"
#include "ui/gameplay/FirstRunHint.h"
#include "ui/gameplay/FormButtonParts.h"
#include "ui/gameplay/SessionFormButtonContainer.h"

namespace {

using namespace Quillo;

// Follows the gameplay panel's help for the player through real runs, frame by frame. The fixture
// holds the save and the assets, and each test builds its own runner from them. Shown asks about
// an object anywhere in the scene, while Marked asks about a named part inside one form button.
// The tests change the input or the run, tick the runner, and then read the panel's state.
struct GameplayHudHelpTest : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};

    static bool Shown(SceneSetup::GameRunner& runner, const std::string& name) {
        const auto* object = runner.GetScene().Find(name);
        // An object that does not exist counts as not shown, so a hidden hint and an absent one
        // give the same answer.
        return object && object->ActiveInHierarchy();
    }
    // The pointers belong to the row as it is now, so they have to be fetched again after the row
    // is rebuilt.
    static std::vector<UI::Common::PointerDownButton*> Buttons(SceneSetup::GameRunner& runner) {
        return runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front()->Elements();
    }
    static bool Marked(UI::Common::PointerDownButton* button, const char* part) {
        const auto* object = button->GetGameObject().FindChild(part);
        return object && object->ActiveSelf();
    }
};

TEST_F(GameplayHudHelpTest, TheFirstRunHintNamesTheKeysAndGoesForGoodOnceThreeWallsArePassed) {
    SceneSetup::SceneOptions options = save.Options();
    options.autoPlay = true;
    SceneSetup::GameRunner runner(assets, options, 7);
    runner.Load();
    runner.StartRun();
    ASSERT_TRUE(Shown(runner, "Words"));
    const auto* words = runner.GetScene().Find("Words")->GetComponent<Engine::Ui::Text>();
    EXPECT_NE(words->GetText().find("KEYS 1 2 3 4"), std::string::npos) << words->GetText();
    EXPECT_NE(words->GetText().find("PAUSE ESCAPE"), std::string::npos) << words->GetText();

    // The frame cap keeps a stalled run from looping for ever. The loop stops at two points, just
    // short of the three that remove the hint, so both sides of the limit are checked.
    for (int frame = 0; frame < 60 * 60 && runner.PointsCounter().Points() < 2; ++frame) runner.Tick();
    EXPECT_TRUE(Shown(runner, "Words")) << "two walls are not enough";
    for (int frame = 0; frame < 60 * 60 && runner.PointsCounter().Points() < 3; ++frame) runner.Tick();
    EXPECT_FALSE(Shown(runner, "Words"));
    // The stored preference is what lets the hint stay away after the scene is reloaded.
    EXPECT_EQ(save.Preferences().GetInt(UI::Gameplay::FirstRunHint::DoneKey), 1);

    // A later run, on a fresh scene, starts without it.
    runner.Reload();
    runner.StartRun();
    EXPECT_FALSE(Shown(runner, "Words"));
}

TEST_F(GameplayHudHelpTest, KeyHintsShowAfterAKeyPressAndHideAfterATouchAndTheCurrentFormIsFramed) {
    SceneSetup::GameRunner runner(assets, save.Options(), 5);
    runner.Load();
    runner.StartRun();
    runner.Tick();
    auto buttons = Buttons(runner);
    // The buttons are indexed up to 2 below, so the test stops here if the row is not complete.
    ASSERT_EQ(buttons.size(), 4u);
    // The runner pressed play with its key, so the keyboard is in use from the start.
    for (auto* button : buttons) EXPECT_TRUE(Marked(button, UI::Gameplay::FormButtonParts::KeyHint));

    runner.KeyBindings().Rebind(Engine::InputAction::FormButton3, "e");
    runner.PressKey("e");
    runner.Tick();
    const auto& forms = runner.GetScene().FindAll<Configurations::SessionFormsSettings>().front()->FormTypes();
    const auto* spawner = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front();
    // FormButton3 stands for the third form of the set, which is index 2 here and in the highlight
    // check below.
    ASSERT_EQ(spawner->SpawnedFigure()->InternalForm(), forms[2]);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(Marked(buttons[i], UI::Gameplay::FormButtonParts::KeyHint)) << i;
        EXPECT_EQ(Marked(buttons[i], UI::Gameplay::FormButtonParts::Highlight), i == 2) << i;
    }
    // The label is looked up once and read twice, so the second check sees the same button change
    // its text without the row being rebuilt.
    const auto* key = buttons[2]->GetGameObject().FindChild("Key")->GetComponent<Engine::Ui::Text>();
    EXPECT_EQ(key->GetText(), "E") << "the live table's key";
    runner.KeyBindings() = Engine::InputBindings::Defaults();
    runner.Tick();
    EXPECT_EQ(key->GetText(), "3") << "a table put back whole";

    // A touch on the first button: its form is framed, and the key hints go.
    auto* canvas = runner.GetScene().FindAll<Engine::Ui::Canvas>().front();
    canvas->Layout();
    const auto rect = buttons[0]->GetComponent<Engine::Ui::RectTransform>()->CanvasRect();
    // The event keeps its default phase and no release follows, because the press alone is enough
    // to choose the form.
    Engine::PointerEvent touch;
    touch.pointerId = 1;
    touch.position = canvas->Map().Apply((rect.min + rect.max) * 0.5f);
    runner.GetScene().Input().Push(touch);
    runner.Tick();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_FALSE(Marked(buttons[i], UI::Gameplay::FormButtonParts::KeyHint)) << i;
        EXPECT_EQ(Marked(buttons[i], UI::Gameplay::FormButtonParts::Highlight), i == 0) << i;
    }
    // The third button is back on its default key by now, so this press matters only as a sign
    // that the keyboard is in use.
    runner.PressKey("e");
    runner.Tick();
    EXPECT_TRUE(Marked(buttons[0], UI::Gameplay::FormButtonParts::KeyHint)) << "a key press brings them back";

    // A rebuilt row, as a switch-form wall makes: the hints and the frame follow its new buttons.
    const std::vector<Forms::InternalForms> set(forms.begin(), forms.end());
    auto* row = runner.GetScene().FindAll<UI::Gameplay::SessionFormButtonContainer>().front();
    row->InitializePanel(set);
    runner.Tick();
    runner.Tick();
    const auto rebuilt = Buttons(runner);
    ASSERT_EQ(rebuilt.size(), 4u);
    const auto current = spawner->SpawnedFigure()->InternalForm();
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        // The old pointers are only compared here. They must not be dereferenced any more, since
        // their buttons have been replaced.
        EXPECT_NE(rebuilt[i], buttons[i]);
        EXPECT_TRUE(Marked(rebuilt[i], UI::Gameplay::FormButtonParts::KeyHint)) << i;
        EXPECT_EQ(Marked(rebuilt[i], UI::Gameplay::FormButtonParts::Highlight), row->ElementForms()[i] == current) << i;
    }
}

TEST_F(GameplayHudHelpTest, FormButtonsFadeInOnAFreshStartAndStandStillAfterThePause) {
    SceneSetup::GameRunner runner(assets, save.Options(), 5);
    runner.Load();
    runner.StartRun();
    runner.Tick();
    // The button is looked up again on each call, so the lambda never holds on to one from an
    // earlier row.
    const auto alpha = [&runner] { return Buttons(runner).front()->GetComponent<Engine::Ui::CanvasGroup>()->Alpha(); };
    EXPECT_LT(alpha(), 0.5f) << "the fade has only begun";
    for (int frame = 0; frame < 40; ++frame) runner.Tick();
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    runner.PressKey("escape");
    runner.Tick();
    runner.PressKey("escape");
    // The second escape starts a countdown during which the time scale stays at zero. The wait
    // ends once time runs again, or after 200 frames at the latest.
    for (int frame = 0; frame < 200 && runner.GetScene().GetTime().TimeScale() == 0.0f; ++frame) runner.Tick();
    runner.Tick();
    // A fade started again would show here as a lower alpha, just as it stood below 0.5 soon after
    // the fresh start.
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "back from the pause the buttons do not fade again";
}

}  // namespace
