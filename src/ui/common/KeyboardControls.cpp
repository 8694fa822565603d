#include "ui/common/KeyboardControls.h"

#include <utility>
#include <variant>

#include "engine/Scene.h"

namespace Quillo::UI::Common {

void KeyboardControls::Bind(UIScreens screen, std::string key, Action action) {
    _bindings.push_back({screen, std::move(key), std::move(action)});
}

bool KeyboardControls::Press(const std::string& key) {
    const auto* switcher = _screenSwitcher.Get();
    const auto screen = switcher ? switcher->CurrentScreen() : std::nullopt;
    if (!screen) return false;
    for (const auto& binding : _bindings) {
        if (binding.screen != *screen || binding.key != key) continue;
        // A copy: the action may rebind or destroy what it was bound to.
        const Action action = binding.action;
        action();
        return true;
    }
    return false;
}

void KeyboardControls::Awake() {
    _inputToken = GetScene().OnInputPhase.Subscribe([this] {
        if (!IsActiveAndEnabled()) return;
        for (const auto& event : GetScene().Input().Drain())
            if (const auto* key = std::get_if<Engine::KeyEvent>(&event); key && key->down && !key->repeat)
                Press(key->key);
    });
}

void KeyboardControls::OnDestroy() {
    if (HasScene()) GetScene().OnInputPhase.Unsubscribe(&_inputToken);
}

}  // namespace Quillo::UI::Common
