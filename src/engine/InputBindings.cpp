#include "engine/InputBindings.h"

namespace Quillo::Engine {

InputBindings InputBindings::Defaults() {
    InputBindings bindings;
    for (int i = 0; i < 4; ++i)
        bindings.Bind(std::to_string(i + 1), static_cast<InputAction>(static_cast<int>(InputAction::FormButton1) + i));
    for (int i = 0; i < 9; ++i)
        bindings.Bind(std::to_string(i + 1), static_cast<InputAction>(static_cast<int>(InputAction::Pick1) + i));
    bindings.Bind("space", InputAction::Confirm);
    bindings.Bind("return", InputAction::Confirm);
    bindings.Bind("escape", InputAction::Pause);
    bindings.Bind("p", InputAction::Pause);
    bindings.Bind("f11", InputAction::ToggleFullscreen);
    return bindings;
}

bool InputBindings::Triggers(const std::string& key, InputAction action) const {
    const auto [first, last] = _table.equal_range(key);
    for (auto it = first; it != last; ++it)
        if (it->second == action) return true;
    return false;
}

std::optional<int> InputBindings::IndexInRange(const std::string& key, InputAction first, int count) const {
    const auto [begin, end] = _table.equal_range(key);
    for (auto it = begin; it != end; ++it) {
        const int index = static_cast<int>(it->second) - static_cast<int>(first);
        if (index >= 0 && index < count) return index;
    }
    return std::nullopt;
}

std::optional<int> InputBindings::FormButton(const std::string& key) const {
    return IndexInRange(key, InputAction::FormButton1, 4);
}

std::optional<int> InputBindings::Pick(const std::string& key) const {
    return IndexInRange(key, InputAction::Pick1, 9);
}

void InputBindings::Unbind(InputAction action) {
    std::erase_if(_table, [action](const auto& entry) { return entry.second == action; });
}

}  // namespace Quillo::Engine
