// The one table from keys to actions.
#include <gtest/gtest.h>

#include <functional>
#include <random>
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
    // Buttons and choices are numbered from 0, so key "1" gives 0. There are four form buttons,
    // which is why "5" gives none although it is the key of a choice.
    EXPECT_EQ(bindings.FormButton("1"), 0);
    EXPECT_EQ(bindings.FormButton("4"), 3);
    EXPECT_EQ(bindings.FormButton("5"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);
    EXPECT_EQ(bindings.Pick("9"), 8);
    // Choices have the keys 1 to 9; zero has no choice and does not stand for a tenth.
    EXPECT_EQ(bindings.Pick("0"), std::nullopt);
    for (const char* key : {"space", "return"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Confirm)) << key;
    for (const char* key : {"escape", "p"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Pause)) << key;
    EXPECT_FALSE(bindings.Triggers("q", InputAction::Pause));
}

TEST(InputBindingsTest, RebindingMovesAnActionToAnotherKey) {
    InputBindings bindings = InputBindings::Defaults();
    // Unbinding goes by action, not by key: it takes "1" from the form button and leaves the
    // choice that shares the key.
    bindings.Unbind(InputAction::FormButton1);
    bindings.Bind("a", InputAction::FormButton1);
    EXPECT_EQ(bindings.FormButton("a"), 0);
    EXPECT_EQ(bindings.FormButton("1"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0);  // the key's other action stays
}

TEST(InputBindingsTest, FullscreenAnswersF11AndAltEnterWhateverElseIsHeld) {
    const InputBindings bindings = InputBindings::Defaults();
    // Builds an event with just the modifiers a line needs; the others keep their defaults.
    const auto key = [](std::string name, bool alt, bool shift = false) {
        KeyEvent event{std::move(name)};
        event.alt = alt;
        event.shift = shift;
        return event;
    };
    EXPECT_TRUE(bindings.Triggers(key("f11", false), InputAction::ToggleFullscreen));
    // A modifier that the binding does not name is ignored, so F11 works with Alt held.
    EXPECT_TRUE(bindings.Triggers(key("f11", true), InputAction::ToggleFullscreen));
    EXPECT_TRUE(bindings.Triggers(key("return", true), InputAction::ToggleFullscreen));
    // Shift is the extra one here. Alt is what the binding asks for, and without it the two lines
    // below do not match.
    EXPECT_TRUE(bindings.Triggers(key("return", true, true), InputAction::ToggleFullscreen));
    EXPECT_FALSE(bindings.Triggers(key("return", false), InputAction::ToggleFullscreen));
    EXPECT_FALSE(bindings.Triggers(key("return", false, true), InputAction::ToggleFullscreen));
    // Enter with Alt is still Enter to the screens: the window takes it first.
    EXPECT_TRUE(bindings.Triggers(key("return", true), InputAction::Confirm));
}

TEST(InputBindingsTest, TheMainKeyIsTheFirstDefaultWhileItStaysBound) {
    InputBindings bindings = InputBindings::Defaults();
    // Confirm has two default keys, space and return, and the first of them is the one to show.
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), "space");
    EXPECT_EQ(bindings.MainKey(InputAction::Pick9), "9");
    bindings.Rebind(InputAction::Confirm, "x");
    // Rebinding takes away both default keys: had space stayed bound, it would still be the main
    // key.
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), "x");
    bindings.Unbind(InputAction::Confirm);
    // An action without keys gives an empty result, not an empty name.
    EXPECT_EQ(bindings.MainKey(InputAction::Confirm), std::nullopt);
}

TEST(InputBindingsTest, TheMenuBackAndFocusActionsHaveTheirKeysAndNames) {
    const InputBindings bindings = InputBindings::Defaults();
    // The key column is compared with the main key as well as used to trigger, so it has to be
    // spelt as the table spells it, modifiers included.
    const struct {
        InputAction action;
        const char* key;
        const char* name;
    } cases[] = {
        {InputAction::OpenProgress, "l", "OPEN_PROGRESS"},
        {InputAction::OpenCollection, "c", "OPEN_COLLECTION"},
        {InputAction::Back, "escape", "BACK"},
        {InputAction::FocusNext, "tab", "FOCUS_NEXT"},
        {InputAction::FocusPrevious, "shift+tab", "FOCUS_PREVIOUS"},
        {InputAction::FocusUp, "up", "FOCUS_UP"},
        {InputAction::FocusDown, "down", "FOCUS_DOWN"},
        {InputAction::FocusLeft, "left", "FOCUS_LEFT"},
        {InputAction::FocusRight, "right", "FOCUS_RIGHT"},
    };
    // Each row is checked for the action firing, for the key shown for it and for the name used in
    // messages.
    for (const auto& c : cases) {
        EXPECT_TRUE(bindings.Triggers(c.key, c.action)) << c.name;
        EXPECT_EQ(bindings.MainKey(c.action), c.key) << c.name;
        EXPECT_EQ(InputBindings::ActionName(c.action), c.name);
    }
    // Shift+Tab goes back; plain Tab never does.
    KeyEvent shiftTab{"tab"};
    // The same binding is reached by the text "shift+tab" in the table above and by an event with
    // the flag set here.
    shiftTab.shift = true;
    EXPECT_TRUE(bindings.Triggers(shiftTab, InputAction::FocusPrevious));
    // A modifier named by the binding must be held, while one it does not name is ignored.
    EXPECT_FALSE(bindings.Triggers(KeyEvent{"tab"}, InputAction::FocusPrevious));
}

TEST(InputBindingsTest, NoDefaultKeyServesTwoActionsExceptOnDifferentPanels) {
    // The digits press form buttons in a run and pick choices on the choice screen; Escape pauses a run and
    // leaves a panel opened from the menu. Every other key has one action; m opens the missions and o the settings.
    const auto shared = [](const std::string& key, InputAction a, InputAction b) {
        // The length check keeps names such as "f1" out, and 0 is not counted as a digit because
        // neither group uses it.
        const bool digit = key.size() == 1 && key[0] >= '1' && key[0] <= '9';
        // Works by range, so the four form button actions must stay next to each other in the
        // enum; the same holds for the nine picks below.
        const auto isFormButton = [](InputAction x) {
            return x >= InputAction::FormButton1 && x <= InputAction::FormButton4;
        };
        const auto isPick = [](InputAction x) { return x >= InputAction::Pick1 && x <= InputAction::Pick9; };
        // Both orders are accepted, as either action may come first under the key. Two form
        // buttons on one digit are not excused.
        if (digit && ((isFormButton(a) && isPick(b)) || (isPick(a) && isFormButton(b)))) return true;
        return key == "escape" && ((a == InputAction::Pause && b == InputAction::Back) ||
                                   (a == InputAction::Back && b == InputAction::Pause));
    };
    // Kept in a named object, so that the entries stay alive while the loops walk over them.
    const InputBindings defaults = InputBindings::Defaults();
    const auto& entries = defaults.Entries();
    // Entries with the same key lie next to each other, so the inner loop can stop at the first
    // different key. Three actions a, b and c on one key would give the pairs ab, ac and bc, each
    // once.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        for (auto other = std::next(it); other != entries.end() && other->first == it->first; ++other)
            EXPECT_TRUE(shared(it->first, it->second, other->second))
                << it->first << " serves " << InputBindings::ActionName(it->second) << " and "
                << InputBindings::ActionName(other->second);
    // Exactly one entry, so neither letter is missing or shared.
    EXPECT_EQ(entries.count("m"), 1u);
    EXPECT_EQ(entries.count("o"), 1u);
    EXPECT_TRUE(defaults.Triggers("o", InputAction::OpenSettings));
    // The table's own clash check has to excuse the same pairs as the rule above, or the shared
    // digits and Escape would be reported here.
    EXPECT_FALSE(defaults.FirstClash());
}

// Gives each test a preference file in its own temporary directory and catches what is logged, so
// that tests can count the messages.
class InputBindingsPreferences : public ::testing::Test {
protected:
    // Installing the sink hands back the one in use before. The lambda writes to a member of this
    // object, so it may be installed only while that member exists.
    InputBindingsPreferences()
        : _previousSink(Log::SetSink([this](Log::Level, std::string_view message) { log.emplace_back(message); })) {}
    // Runs before the members are destroyed, so nothing logged afterwards can reach the dead
    // vector.
    ~InputBindingsPreferences() override { Log::SetSink(_previousSink); }

    // Must be declared before the store, whose path is made from it.
    Tests::TemporaryDirectory dir;
    PreferenceStore store{dir / "preferences.json"};
    std::vector<std::string> log;

private:
    // Declared last on purpose: members are initialised in this order, so the message list exists
    // before the sink that fills it is installed.
    Log::Sink _previousSink;
};

TEST_F(InputBindingsPreferences, AStoredKeyNameMovesOnlyItsActionAndOddEntriesKeepTheDefault) {
    // The key is "KEY_" and the action's name in capitals, with an underscore before a trailing
    // number as well as between words.
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::FormButton1), "KEY_FORM_BUTTON_1");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::Pick9), "KEY_PICK_9");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::ToggleFullscreen), "KEY_TOGGLE_FULLSCREEN");
    EXPECT_EQ(InputBindings::PreferenceKey(InputAction::OpenMissions), "KEY_OPEN_MISSIONS");

    ASSERT_TRUE(store.SetString("KEY_FORM_BUTTON_1", "q"));
    ASSERT_TRUE(store.SetString("KEY_CONFIRM", "X"));  // names are the platform's lower-case ones
    ASSERT_TRUE(store.SetString("KEY_PAUSE", ""));     // names no key
    ASSERT_TRUE(store.SetInt("KEY_PICK_2", 7));        // not a key name
    ASSERT_TRUE(store.SetString("KEY_JUMP", "j"));     // no such action
    // Starts from the defaults and lays the stored names over them, so an entry that cannot be
    // used leaves its action as it was.
    const InputBindings bindings = InputBindings::Load(store);

    EXPECT_EQ(bindings.FormButton("q"), 0);
    EXPECT_EQ(bindings.FormButton("1"), std::nullopt);
    EXPECT_EQ(bindings.Pick("1"), 0) << "the key's other action keeps it";
    EXPECT_EQ(bindings.FormButton("2"), 1);
    // The stored "X" is folded to lower case, and one stored name replaces both default keys of
    // the action.
    EXPECT_TRUE(bindings.Triggers("x", InputAction::Confirm));
    EXPECT_FALSE(bindings.Triggers("space", InputAction::Confirm));
    EXPECT_FALSE(bindings.Triggers("return", InputAction::Confirm));
    // The empty name is dropped as a whole: both pause keys stay, and the action is not left
    // without one.
    for (const char* key : {"escape", "p"}) EXPECT_TRUE(bindings.Triggers(key, InputAction::Pause)) << key;
    EXPECT_EQ(bindings.Pick("2"), 1);
    EXPECT_FALSE(bindings.Triggers("j", InputAction::Confirm));
    // Folding the capital X and skipping the unknown action are silent, so only two of the five
    // entries are reported.
    EXPECT_EQ(log.size(), 2u) << "the empty name and the integer each say so once";
}

TEST_F(InputBindingsPreferences, SavingStoresTheRebindingsAndClearsWhatIsBackToDefault) {
    // Left over from an earlier choice. The bindings below come from the defaults and not from
    // this store, so saving has to remove it.
    ASSERT_TRUE(store.SetString("KEY_PAUSE", "x"));
    ASSERT_TRUE(store.SetInt("SOUND_ON", 0));
    InputBindings bindings = InputBindings::Defaults();
    bindings.Rebind(InputAction::FormButton1, "q");
    // Takes the key that the stale pause entry names; were that entry kept, the next load would
    // find two actions on x.
    bindings.Rebind(InputAction::Confirm, "x");
    // An action that differs from its default is written, and one that equals it has its entry
    // removed, so the file holds only real choices.
    ASSERT_TRUE(bindings.Save(store));

    EXPECT_EQ(store.GetString("KEY_FORM_BUTTON_1"), "q");
    EXPECT_EQ(store.GetString("KEY_CONFIRM"), "x");
    EXPECT_FALSE(store.HasKey("KEY_PAUSE")) << "pause is back on its default keys";
    EXPECT_FALSE(store.HasKey("KEY_PICK_1"));
    // The fallback of -1 differs from the stored 0, so a preference lost in saving would show.
    EXPECT_EQ(store.GetInt("SOUND_ON", -1), 0);
    // A second store opened on the same path reads what was written to the file, not what the
    // first one holds in memory.
    EXPECT_EQ(InputBindings::Load(PreferenceStore(dir / "preferences.json")).Entries(), bindings.Entries());
}

TEST_F(InputBindingsPreferences, TheMenuKeysRebindAndSaveLikeTheOthers) {
    ASSERT_TRUE(store.SetString("KEY_OPEN_PROGRESS", "K"));
    // Loading folds the stored "K" to "k", as it does for the other actions.
    InputBindings bindings = InputBindings::Load(store);
    EXPECT_TRUE(bindings.Triggers("k", InputAction::OpenProgress));
    EXPECT_FALSE(bindings.Triggers("l", InputAction::OpenProgress));
    EXPECT_TRUE(bindings.Triggers("c", InputAction::OpenCollection));

    // Escape serves both Back and Pause by default; this moves only Back off it.
    bindings.Rebind(InputAction::Back, "backspace");
    ASSERT_TRUE(bindings.Save(store));
    EXPECT_EQ(store.GetString("KEY_BACK"), "backspace");
    EXPECT_FALSE(store.HasKey("KEY_OPEN_COLLECTION"));
    const InputBindings loaded = InputBindings::Load(PreferenceStore(dir / "preferences.json"));
    // Comparing whole tables also covers the actions this test does not name.
    EXPECT_EQ(loaded.Entries(), bindings.Entries());
    EXPECT_TRUE(loaded.Triggers("escape", InputAction::Pause)) << "pause keeps Escape";
    EXPECT_FALSE(loaded.Triggers("escape", InputAction::Back));
}

// Every action keeps a key and no two actions heard together share one.
void ExpectSound(const InputBindings& bindings, const std::string& after) {
    // Turns each index into an action, which works because the enum's values run from 0 without
    // gaps up to the count.
    for (std::size_t i = 0; i < InputBindings::ActionCount; ++i) {
        const auto action = static_cast<InputAction>(i);
        EXPECT_TRUE(bindings.MainKey(action)) << InputBindings::ActionName(action) << " has no key after " << after;
    }
    // A clash means two actions on one key that can be heard together; a digit used by a form
    // button and a choice is not one.
    EXPECT_EQ(bindings.FirstClash(), std::nullopt) << "after " << after;
}

TEST(InputBindingsAssignTest, AFreeKeyBindsAndATakenOneSwapsOrIsRefused) {
    using Outcome = InputBindings::Assignment::Outcome;
    // A row without another action leaves its last column unused. The digit 7 binds freely
    // although a choice has it, because the two belong to different panels.
    const struct {
        const char* what;
        InputAction action;
        const char* key;
        Outcome outcome;
        std::optional<InputAction> other;
        const char* otherKey;  // the other action's key afterwards
    } cases[] = {
        {"a free key", InputAction::FormButton1, "q", Outcome::Bound, std::nullopt, ""},
        {"the digit a choice also uses", InputAction::FormButton1, "7", Outcome::Bound, std::nullopt, ""},
        {"the action's own key", InputAction::Pause, "escape", Outcome::Bound, std::nullopt, ""},
        {"another form button's key", InputAction::FormButton1, "2", Outcome::Swapped, InputAction::FormButton2, "1"},
        {"one of confirm's two keys", InputAction::FormButton3, "space", Outcome::Swapped, InputAction::Confirm,
         "return"},
        {"another menu key", InputAction::OpenSettings, "l", Outcome::Swapped, InputAction::OpenProgress, "o"},
        {"no key the game knows", InputAction::FormButton1, "left shift", Outcome::Refused, std::nullopt, ""},
        {"an empty name", InputAction::Confirm, "", Outcome::Refused, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        // A new table for each row, so no row depends on the swaps of the one before.
        InputBindings bindings = InputBindings::Defaults();
        // With "2" for form button 1, the holder of "2" gets the "1" that is given up, so both
        // keep a key. Confirm loses space but still has return, which becomes its main key.
        const auto result = bindings.Assign(c.action, c.key);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_EQ(result.other, c.other) << c.what;
        if (c.outcome == Outcome::Bound || c.outcome == Outcome::Swapped) {
            EXPECT_TRUE(bindings.Triggers(c.key, c.action)) << c.what;
            EXPECT_EQ(bindings.MainKey(c.action), c.key) << c.what;
        }
        if (c.other) {
            EXPECT_EQ(result.otherKey, c.otherKey) << c.what;
            EXPECT_EQ(bindings.MainKey(*c.other), c.otherKey) << c.what;
            // A swap must take the key away from its old action, or one press would trigger both.
            EXPECT_FALSE(bindings.Triggers(c.key, *c.other)) << c.what;
        }
        if (c.outcome == Outcome::Refused) {
            // A refusal leaves the whole table alone, not just the action that was asked about.
            EXPECT_EQ(bindings.Entries(), InputBindings::Defaults().Entries()) << c.what;
        }
        ExpectSound(bindings, c.what);
    }
    InputBindings bindings = InputBindings::Defaults();
    ASSERT_EQ(bindings.Assign(InputAction::FormButton1, "q").outcome, Outcome::Bound);
    // The key is already the action's only one, so there is nothing to do. The pause row above
    // gives Bound instead, since Escape is one of two keys there.
    EXPECT_EQ(bindings.Assign(InputAction::FormButton1, "q").outcome, Outcome::Unchanged);
}

// Readers keep what they made from the table while its revision stands, so every way of changing it raises the
// revision and reading it never does.
TEST(InputBindingsTest, EveryChangeRaisesTheRevisionAndReadingLeavesIt) {
    // The flag says whether the revision must differ afterwards. Replacing a table counts as a
    // change even when the new one has the same entries.
    const struct {
        const char* what;
        std::function<void(InputBindings&)> operation;
        bool changes;
    } cases[] = {
        {"bind", [](InputBindings& b) { b.Bind("q", InputAction::FormButton1); }, true},
        {"unbind", [](InputBindings& b) { b.Unbind(InputAction::Pause); }, true},
        {"rebind", [](InputBindings& b) { b.Rebind(InputAction::FormButton2, "w"); }, true},
        {"assign a free key", [](InputBindings& b) { b.Assign(InputAction::FormButton1, "q"); }, true},
        {"assign by swapping", [](InputBindings& b) { b.Assign(InputAction::FormButton1, "2"); }, true},
        {"replace by copy",
         [](InputBindings& b) {
             // A named object makes this a copy; the temporary in the next row makes that one a
             // move. Both sides start as default tables, so the assignment must not leave the
             // target with its old revision.
             const InputBindings other = InputBindings::Defaults();
             b = other;
         },
         true},
        {"replace by move", [](InputBindings& b) { b = InputBindings::Defaults(); }, true},
        {"read the keys",
         [](InputBindings& b) {
             (void)b.MainKey(InputAction::FormButton1);
             (void)b.Triggers("1", InputAction::FormButton1);
             (void)b.FirstClash();
             (void)b.Clashes(InputAction::Confirm, "space");
         },
         false},
        {"a refused assignment", [](InputBindings& b) { b.Assign(InputAction::FormButton1, "left shift"); }, false},
    };
    for (const auto& c : cases) {
        InputBindings bindings = InputBindings::Defaults();
        // Taken after the table is made, so only the operation itself can account for a
        // difference.
        const auto before = bindings.Revision();
        c.operation(bindings);
        // Asks only whether the revision differs, not by how much, so an operation may raise it
        // several times.
        EXPECT_EQ(bindings.Revision() != before, c.changes) << c.what;
    }
}

TEST(InputBindingsAssignTest, NoRunOfRebindingsLeavesAnActionWithoutAKey) {
    // Mixes free keys, default keys from several panels and keys with modifiers, so that the run
    // meets plain bindings as well as swaps.
    const std::vector<std::string> keys{"1",    "2", "3", "q", "w",   "space",     "return",     "escape", "p", "tab",
                                        "left", "o", "l", "m", "f11", "shift+tab", "alt+return", "9",      "c", "up"};
    // The seed is fixed, and this generator's numbers are set by the standard. Taking remainders
    // instead of using a distribution keeps the sequence the same with other standard libraries.
    std::mt19937 random(7);
    // One table lives through the whole run, so later steps start from states that no single
    // assignment could reach.
    InputBindings bindings = InputBindings::Defaults();
    for (int i = 0; i < 2000; ++i) {
        const auto action = static_cast<InputAction>(random() % InputBindings::ActionCount);
        const std::string& key = keys[random() % keys.size()];
        // The outcome is not checked, because a refusal is as acceptable as a swap so long as the
        // table stays sound.
        bindings.Assign(action, key);
        ExpectSound(bindings, std::string(InputBindings::ActionName(action)) + " to " + key);
        // Stops at the first bad step, since a broken table would fail again on the steps after it
        // and bury the one that caused it.
        if (HasFailure()) return;
    }
}

TEST(InputBindingsAssignTest, KeyNamesAreThePlatformsWithTheirModifiersInOrder) {
    // Modifiers come before the key, in the order ctrl, alt, shift, and function keys run from 1
    // to 12.
    for (const char* key :
         {"a", "z", "0", "9", "f1", "f12", "space", "escape", "tab", "shift+tab", "alt+return", "ctrl+alt+shift+q"})
        EXPECT_TRUE(InputBindings::IsKeyName(key)) << key;
    // These fail for a capital, a number out of range, trailing text, a modifier without a key or
    // after it, and a byte outside ASCII, which is negative where char is signed.
    for (const char* key : {"", "A", "f0", "f13", "f1x", "left shift", "shift+", "q+shift", "spacebar", "\xff"})
        EXPECT_FALSE(InputBindings::IsKeyName(key)) << key;
}

TEST_F(InputBindingsPreferences, UnknownNamesAndTwoActionsOnOneKeyKeepTheDefaultsButASavedSwapStays) {
    ASSERT_TRUE(store.SetString("KEY_PICK_3", "numpad-7"));  // no key the game knows
    // Both actions are heard in a run, so pause goes back to its defaults and the form button
    // keeps its key.
    ASSERT_TRUE(store.SetString("KEY_PAUSE", "2"));          // form button 2's key in a run
    ASSERT_TRUE(store.SetString("KEY_OPEN_MISSIONS", "x"));  // two menu actions on x:
    ASSERT_TRUE(store.SetString("KEY_OPEN_SETTINGS", "x"));  // the later keeps its default
    // Taken alone, each of these two entries clashes with the other button's default key. They are
    // valid only together, so loading may not judge one before it knows the other.
    ASSERT_TRUE(store.SetString("KEY_FORM_BUTTON_3", "4"));  // a swap the panel stored
    ASSERT_TRUE(store.SetString("KEY_FORM_BUTTON_4", "3"));
    const InputBindings bindings = InputBindings::Load(store);
    EXPECT_TRUE(bindings.Triggers("3", InputAction::Pick3));
    EXPECT_TRUE(bindings.Triggers("escape", InputAction::Pause));
    // The action whose key was wanted must not lose it when the stored entry is turned down.
    EXPECT_TRUE(bindings.Triggers("2", InputAction::FormButton2));
    EXPECT_TRUE(bindings.Triggers("x", InputAction::OpenMissions));
    EXPECT_TRUE(bindings.Triggers("o", InputAction::OpenSettings));
    // Results count from 0: key "4" now presses the third button and "3" the fourth.
    EXPECT_EQ(bindings.FormButton("4"), 2);
    EXPECT_EQ(bindings.FormButton("3"), 3);
    ExpectSound(bindings, "loading");
    // Pick 3, pause and settings are the three reported; the swapped pair loads without a message.
    EXPECT_EQ(log.size(), 3u) << "the unknown name and the two clashing entries each say so once";
}

}  // namespace
}  // namespace Quillo::Engine
