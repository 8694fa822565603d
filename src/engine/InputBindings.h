// The one table from keys to game actions; the settings can rebind it, the screens read it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Quillo::Engine {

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
};

class InputBindings {
public:
    // A key may trigger several actions (digit 1 presses form button 1 and picks choice 1).
    using Table = std::multimap<std::string, InputAction>;

    // Digits 1-4 the form buttons, 1-9 the choices, Space/Enter confirm, Escape/P pause, F11 fullscreen.
    static InputBindings Defaults();

    bool Triggers(const std::string& key, InputAction action) const;
    // The form button (0..3) a key presses, or none.
    std::optional<int> FormButton(const std::string& key) const;
    // The choice (0..8) a key picks, or none.
    std::optional<int> Pick(const std::string& key) const;

    void Bind(const std::string& key, InputAction action) { _table.emplace(key, action); }
    // Removes every key of the action.
    void Unbind(InputAction action);
    const Table& Entries() const { return _table; }

private:
    std::optional<int> IndexInRange(const std::string& key, InputAction first, int count) const;

    Table _table;
};

}  // namespace Quillo::Engine
