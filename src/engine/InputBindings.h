// The one table from keys to game actions: the screens and the window read it at every key press.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo::Engine {

struct KeyEvent;
class PreferenceStore;

enum class InputAction {
    FormButton1,
    FormButton2,
    FormButton3,
    FormButton4,
    Confirm,  // start a run, accept a choice
    Pause,
    Pick1,  // the nine choices of the form choice screen
    Pick2,
    Pick3,
    Pick4,
    Pick5,
    Pick6,
    Pick7,
    Pick8,
    Pick9,
    ToggleFullscreen,
    OpenProgress,  // from the menu
    OpenCollection,
    Back,       // leave a panel opened from the menu
    FocusNext,  // move the keyboard focus between the visible panel's controls
    FocusPrevious,
    FocusUp,
    FocusDown,
    FocusLeft,
    FocusRight,
    OpenMissions,   // the missions list, from the menu
    OpenSettings,   // the player's settings, from the menu
    OpenDeveloper,  // the developer panel, from the menu: keys a player does not hit by chance
};

class InputBindings {
public:
    // A key may trigger several actions (digit 1 presses form button 1 and picks choice 1). A key held with
    // modifiers is named "ctrl+alt+shift+<key>", in that order, with only the modifiers held.
    using Table = std::multimap<std::string, InputAction>;

    InputBindings() = default;
    InputBindings(const InputBindings&) = default;
    InputBindings(InputBindings&&) = default;
    // Replacing the table counts as a change of this one.
    InputBindings& operator=(const InputBindings& other);
    InputBindings& operator=(InputBindings&& other) noexcept;
    ~InputBindings() = default;

    // Digits 1-4 the form buttons, 1-9 the choices, Space/Enter confirm, Escape/P pause, F11 and Alt+Enter
    // fullscreen, L progress, C collection, M the missions, O the settings, F12 and Ctrl+Shift+D the developer
    // panel, Escape back, Tab/Shift+Tab and the arrows the focus.
    static InputBindings Defaults();
    // The defaults with every action the store rebinds moved to its stored key: the preference
    // "KEY_<ACTION>" holds the key's name (for example "KEY_FORM_BUTTON_1": "q"). An entry naming no key the
    // platform sends keeps the action's defaults; entries that put two actions heard together on one key are
    // undone, the last action first, until none clash, so every action keeps a key of its own.
    static InputBindings Load(const PreferenceStore& store);

    static constexpr std::size_t ActionCount = static_cast<std::size_t>(InputAction::OpenDeveloper) + 1;
    // A portable key name ("q", "7", "f5", "space", "escape"...), with "ctrl+", "alt+" and "shift+" in that order
    // before it when held.
    static bool IsKeyName(std::string_view key);
    // Whether the two actions can be heard on one screen, so one key must not serve both (the digits press form
    // buttons in a run and pick choices on the choice screen; Escape pauses a run and leaves a panel).
    static bool HeardTogether(InputAction a, InputAction b);

    // The action's name in the preferences: "FORM_BUTTON_1", "CONFIRM", "PICK_9", "OPEN_PROGRESS"...
    static std::string_view ActionName(InputAction action);
    // "KEY_" and the action's name.
    static std::string PreferenceKey(InputAction action);

    bool Triggers(const std::string& key, InputAction action) const;
    // Matches the key by its name, by its name with all the modifiers held, or with any one of them.
    bool Triggers(const KeyEvent& key, InputAction action) const;
    // The key a program presses for the action: its first default key while that still triggers it, else the
    // first of its keys by name; none when no key triggers it.
    std::optional<std::string> MainKey(InputAction action) const;
    // The form button (0..3) a key presses, or none.
    std::optional<int> FormButton(const std::string& key) const;
    // The choice (0..8) a key picks, or none.
    std::optional<int> Pick(const std::string& key) const;

    // What Assign did.
    struct Assignment {
        enum class Outcome {
            Unchanged,  // the action had that key alone already
            Bound,      // the key was free
            Swapped,    // the key's other action took the action's old key
            Refused,    // not a key name, or the key serves actions that could not give it up
        };
        Outcome outcome = Outcome::Unchanged;
        // Swapped: the action that gave the key up, and the key it holds now; Refused: an action holding the key.
        std::optional<InputAction> other;
        std::string otherKey;
    };
    // The player's rebinding: the action answers this one key from the next press on. When an action heard
    // together with it holds the key, that action loses it and, left with no key, takes the action's old main
    // key; when that cannot be done without leaving an action keyless or clashing, nothing changes.
    Assignment Assign(InputAction action, const std::string& key);
    // The actions heard together with the action that the key triggers.
    std::vector<InputAction> Clashes(InputAction action, const std::string& key) const;
    // An action whose key also serves an action heard together with it; none when the table is sound.
    std::optional<InputAction> FirstClash() const;

    void Bind(const std::string& key, InputAction action) {
        _table.emplace(key, action);
        ++_revision;
    }
    // Removes every key of the action.
    void Unbind(InputAction action);
    // The action answers this one key only, from the next key press on.
    void Rebind(InputAction action, const std::string& key);
    // Stores the actions whose keys differ from the defaults and clears the entries of the others, so Load
    // gives this table back; false when the store could not write its file.
    bool Save(PreferenceStore& store) const;
    const Table& Entries() const { return _table; }
    // Raised by every change of this table, so that readers keep what they made from it until it changes.
    std::uint64_t Revision() const { return _revision; }

private:
    std::optional<int> IndexInRange(const std::string& key, InputAction first, int count) const;
    Table KeysOf(InputAction action) const;

    Table _table;
    std::uint64_t _revision = 0;
};

}  // namespace Quillo::Engine
