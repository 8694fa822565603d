// The one table from keys to actions.
#include <gtest/gtest.h>

#include <string>

#include "engine/InputBindings.h"
#include "engine/InputEvent.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Engine {
namespace {

TEST(InputBindingsTest, DefaultsPressFormButtonsPickChoicesConfirmAndPause) {
    const InputBindings bindings = InputBindings::Defaults();
    EXPECT_EQ(bindings.FormButton("1"), 0);
    EXPECT_EQ(bindings.FormButton("4"), 3);
    EXPECT_EQ(bindings.FormButton("5"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);
    EXPECT_EQ(bindings.Pick("9"), 8);
    EXPECT_EQ(bindings.Pick("0"), std::nullopt);
    for (const char* key : {"space", "return"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Confirm)) << key;
    for (const char* key : {"escape", "p"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Pause)) << key;
    EXPECT_FALSE(bindings.Triggers("q", InputAction::Pause));
}

TEST(InputBindingsTest, RebindingMovesAnActionToAnotherKey) {
    InputBindings bindings = InputBindings::Defaults();
    bindings.Unbind(InputAction::FormButton1);
    bindings.Bind("a", InputAction::FormButton1);
    EXPECT_EQ(bindings.FormButton("a"), 0);
    EXPECT_EQ(bindings.FormButton("1"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);  // the key's other action stays
}

TEST(InputBindingsTest, FullscreenAnswersF11AndAltEnterWhateverElseIsHeld) {
    const InputBindings bindings = InputBindings::Defaults();
    const auto key = [](std::string name, bool alt, bool shift = false) {
        KeyEvent event{std::move(name)};
        event.alt = alt;
        event.shift = shift;
        return event;
    };
    EXPECT_TRUE(bindings.Triggers(key("f11", false), InputAction::ToggleFullscreen));
    EXPECT_TRUE(bindings.Triggers(key("f11", true), InputAction::ToggleFullscreen));
    EXPECT_TRUE(bindings.Triggers(key("return", true), InputAction::ToggleFullscreen));
    EXPECT_TRUE(bindings.Triggers(key("return", true, true), InputAction::ToggleFullscreen));
    EXPECT_FALSE(bindings.Triggers(key("return", false), InputAction::ToggleFullscreen));
    EXPECT_FALSE(bindings.Triggers(key("return", false, true), InputAction::ToggleFullscreen));
    // Enter with Alt is still Enter to the screens: the window takes it first.
    EXPECT_TRUE(bindings.Triggers(key("return", true), InputAction::Confirm));
}

TEST(InputBindingsTest, TheMainKeyIsTheFirstDefaultWhileItStaysBound) {
    InputBindings bindings = InputBindings::Defaults();
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), "space");
    EXPECT_EQ(bindings.MainKey(InputAction::Pick9), "9");
    bindings.Rebind(InputAction::Confirm, "x");
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), "x");
    bindings.Unbind(InputAction::Confirm);
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), std::nullopt);
}

class InputBindingsPreferences : public ::testing::Test {
protected:
    InputBindingsPreferences()
        : _previousSink(Log::SetSink([this](Log::Level, std::string_view message) { log.emplace_back(message); })) {}
    ~InputBindingsPreferences() override { Log::SetSink(_previousSink); }

    Tests::TemporaryDirectory dir;
    PreferenceStore store{dir / "preferences.json"};
    std::vector<std::string> log;

private:
    Log::Sink _previousSink;
};

TEST_F(InputBindingsPreferences, AStoredKeyNameMovesOnlyItsActionAndOddEntriesKeepTheDefault) {
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::FormButton1), "KEY_FORM_BUTTON_1");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::Pick9), "KEY_PICK_9");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::ToggleFullscreen), "KEY_TOGGLE_FULLSCREEN");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::OpenMissions), "KEY_OPEN_MISSIONS");

    ASSERT_TRUE(store.SetString("KEY_FORM_BUTTON_1", "q"));
    ASSERT_TRUE(store.SetString("KEY_CONFIRM", "Tab"));  // names are the platform's lower-case ones
    ASSERT_TRUE(store.SetString("KEY_PAUSE", ""));       // names no key
    ASSERT_TRUE(store.SetInt("KEY_PICK_2", 7));          // not a key name
    ASSERT_TRUE(store.SetString("KEY_JUMP", "j"));       // no such action
    const InputBindings bindings = InputBindings::Load(store);

    EXPECT_EQ(bindings.FormButton("q"), 0);
    EXPECT_EQ(bindings.FormButton("1"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0) << "the key's other action keeps it";
    EXPECT_EQ(bindings.FormButton("2"), 1);
    EXPECT_TRUE(bindings.Triggers("tab", InputAction::Confirm));
    EXPECT_FALSE(bindings.Triggers("space", InputAction::Confirm));
    EXPECT_FALSE(bindings.Triggers("return", InputAction::Confirm));
    for (const char* key : {"escape", "p"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Pause)) << key;
    EXPECT_EQ(bindings.Pick("2"), 1);
    EXPECT_FALSE(bindings.Triggers("j", InputAction::Confirm));
    EXPECT_EQ(log.size(), 2u) << "the empty name and the integer each say so once";
}

TEST_F(InputBindingsPreferences, SavingStoresTheRebindingsAndClearsWhatIsBackToDefault) {
    ASSERT_TRUE(store.SetString("KEY_PAUSE", "x"));
    ASSERT_TRUE(store.SetInt("SOUND_ON", 0));
    InputBindings bindings = InputBindings::Defaults();
    bindings.Rebind(InputAction::FormButton1, "q");
    bindings.Rebind(InputAction::Confirm, "tab");
    ASSERT_TRUE(bindings.Save(store));

    EXPECT_EQ(store.GetString("KEY_FORM_BUTTON_1"), "q");
    EXPECT_EQ(store.GetString("KEY_CONFIRM"), "tab");
    EXPECT_FALSE(store.HasKey("KEY_PAUSE")) << "pause is back on its default keys";
    EXPECT_FALSE(store.HasKey("KEY_PICK_1"));
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    EXPECT_EQ(InputBindings::Load(PreferenceStore(dir / "preferences.json")).Entries(), bindings.Entries());
}

}  // namespace
}  // namespace Quillo::Engine
