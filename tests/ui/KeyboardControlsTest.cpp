// The keyboard on the visible panel: the focus keys, Space on the focused control, and the focus cleared when
// the panel changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/KeyboardControls.h"

namespace {

using namespace Quillo;
using Engine::InputAction;
using UIScreens = UI::UIScreenSwitcher::UIScreens;

// Drives the keyboard handler against a live screen switcher and real buttons, then reads the
// outcome from a log of clicks, the navigator's focused button and the current screen. SetUp
// builds the scene, hooks the click handlers, binds keys per panel and ticks until the menu is up;
// the test bodies rely on that state. A key reaches a button either through the focus or through
// the panel's binding, and both ways end in the same OnClick handlers. Two of those handlers
// change the panel, so one key press can also clear the focus it came from.
struct KeyboardControlsTest : ::testing::Test {
    Engine::Scene scene;
    UI::UIScreenSwitcher* switcher = nullptr;
    Engine::Ui::FocusNavigator* focus = nullptr;
    UI::Common::KeyboardControls* keyboard = nullptr;
    // The menu's play (left) and progress (right) buttons, and the progress panel's back button.
    Engine::Ui::Button* play = nullptr;
    Engine::Ui::Button* progress = nullptr;
    Engine::Ui::Button* back = nullptr;
    std::string pressed;

    // Anchors and pivot at zero make x the left edge. Play covers 100 to 400 and Progress 600 to
    // 900 at the same height, so the right key leads from one to the other.
    static Engine::Ui::Button& AddButton(Engine::GameObject& panel, const std::string& name, float x) {
        auto& object = panel.CreateChild(name);
        auto& rect = object.AddComponent<Engine::Ui::RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.SetPivot(glm::vec2(0.0f));
        rect.SetAnchoredPosition({x, 500.0f});
        rect.SetSizeDelta({300.0f, 200.0f});
        object.AddComponent<Engine::Ui::Image>();
        return object.AddComponent<Engine::Ui::Button>();
    }

    void SetUp() override {
        scene.Load([this](Engine::Scene& s) {
            auto& ui = s.CreateObject("UI");
            auto& events = ui.AddComponent<Engine::Ui::EventSystem>();
            UI::UIScreenSwitcher::Settings settings;
            settings.sessionStateProvider = &s.CreateObject("Provider").AddComponent<Session::SessionStateProvider>();
            settings.plug = &s.CreateObject("Plug");
            // The array holds pointers to the settings' fields, so the loop below fills the
            // settings themselves. It must run before AddButton dereferences the menu and progress
            // roots.
            Engine::Ref<Engine::GameObject>* roots[] = {&settings.menu,      &settings.gameOver, &settings.progress,
                                                        &settings.gamePlay,  &settings.pause,    &settings.collection,
                                                        &settings.switchForm};
            for (int i = 0; i < 7; ++i) *roots[i] = &s.CreateObject("Panel" + std::to_string(i));
            play = &AddButton(*settings.menu, "Play", 100.0f);
            progress = &AddButton(*settings.menu, "Progress", 600.0f);
            back = &AddButton(*settings.progress, "Back", 100.0f);
            switcher = &ui.AddComponent<UI::UIScreenSwitcher>(settings);
            focus = &s.CreateObject("Frame").AddComponent<Engine::Ui::FocusNavigator>();
            keyboard = &ui.AddComponent<UI::Common::KeyboardControls>(switcher, &events, nullptr, focus);
        });
        play->OnClick.Subscribe([this] { pressed += "play "; });
        progress->OnClick.Subscribe([this] {
            pressed += "progress ";
            switcher->ChangeOnProgress();
        });
        back->OnClick.Subscribe([this] {
            pressed += "back ";
            switcher->ChangeOnMenu();
        });
        // The button is captured by value, so the binding outlives this lambda's call, and a bound
        // key is logged just like a focused press.
        const auto press = [](Engine::Ui::Button* button) { return [button] { button->Press(); }; };
        keyboard->Bind(UIScreens::Menu, InputAction::Confirm, press(play));
        keyboard->Bind(UIScreens::Menu, InputAction::OpenProgress, press(progress));
        keyboard->Bind(UIScreens::Progress, InputAction::Back, press(back));
        // Six frames make 0.1 s, well past the switcher's wait of a hundredth of a second.
        for (int frame = 0; frame < 6; ++frame) scene.Tick(1.0f / 60.0f);  // the menu comes up
        // A fatal failure in SetUp keeps the test body from running on the wrong panel.
        ASSERT_EQ(switcher->CurrentScreen(), UIScreens::Menu);
    }
};

TEST_F(KeyboardControlsTest, SpacePressesTheFocusedControlAndThePanelsMainOneWithoutFocus) {
    // Without a focus the first Tab lands on Play, and the second moves on to Progress.
    EXPECT_TRUE(keyboard->Press("tab"));
    EXPECT_TRUE(keyboard->Press("tab"));
    EXPECT_EQ(focus->Focused(), progress);
    Engine::KeyEvent shiftTab{"tab"};
    shiftTab.shift = true;
    EXPECT_TRUE(keyboard->Press(shiftTab));
    EXPECT_EQ(focus->Focused(), play);
    EXPECT_TRUE(keyboard->Press("right"));
    EXPECT_TRUE(keyboard->Press("space"));
    // Had Space gone to the menu's Confirm binding despite the focus, the log would read "play ".
    EXPECT_EQ(pressed, "progress ");
    // The panel changed: the focus is gone, and Enter presses the panel's binding again.
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_TRUE(keyboard->Press("escape"));
    EXPECT_EQ(switcher->CurrentScreen(), UIScreens::Menu);
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_TRUE(keyboard->Press("return"));
    EXPECT_EQ(pressed, "progress back play ");
}

TEST_F(KeyboardControlsTest, FocusStaysOnItsPanelAndEveryPanelChangeClearsIt) {
    EXPECT_TRUE(keyboard->Press("l"));
    EXPECT_TRUE(keyboard->Press("tab"));
    EXPECT_EQ(focus->Focused(), back);
    EXPECT_FALSE(keyboard->Press("right")) << "nothing that way on the progress panel";
    // Panels changed without a key (by the game or the mouse) clear the focus too, even on coming back.
    switcher->ChangeOnMenu();
    EXPECT_EQ(focus->Focused(), nullptr);
    EXPECT_TRUE(keyboard->Press("tab"));
    EXPECT_EQ(focus->Focused(), play);
    // Play has the focus when the menu is left. Nothing is read in between, so a focus remembered
    // for the menu would show up on the return.
    switcher->ChangeOnProgress();
    switcher->ChangeOnMenu();
    EXPECT_EQ(focus->Focused(), nullptr);
    // With no focus left, Space falls back to the menu's Confirm binding, which presses Play.
    EXPECT_TRUE(keyboard->Press("space"));
    EXPECT_EQ(pressed, "progress play ");
}

}  // namespace
