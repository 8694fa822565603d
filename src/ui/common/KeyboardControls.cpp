#include "ui/common/KeyboardControls.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"

namespace Quillo::UI::Common {

KeyboardControls::KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem,
                                   const Engine::InputBindings* bindings)
    : _screenSwitcher(screenSwitcher),
      _eventSystem(eventSystem),
      _bindings(bindings),
      _defaults(bindings ? Engine::InputBindings() : Engine::InputBindings::Defaults()) {}

void KeyboardControls::Bind(UIScreens screen, Engine::InputAction action, Action callback) {
    _bindingsByScreen.push_back({screen, action, std::move(callback)});
}

bool KeyboardControls::Press(const Engine::KeyEvent& key) {
    const auto* switcher = _screenSwitcher.Get();
    const auto screen = switcher ? switcher->CurrentScreen() : std::nullopt;
    if (!screen) return false;
    const Engine::InputBindings& table = Table();
    for (const auto& binding : _bindingsByScreen) {
        if (binding.screen != *screen || !table.Triggers(key, binding.action)) continue;
        // A copy: the callback may rebind or destroy what it was bound to.
        const Action callback = binding.callback;
        callback();
        return true;
    }
    return false;
}

void KeyboardControls::Awake() {
    Engine::RequireRef(*this, _screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _eventSystem, "eventSystem");
    if (auto* events = _eventSystem.Get())
        _keyToken = events->OnKey.Subscribe([this](const Engine::KeyEvent& key) {
            if (IsActiveAndEnabled() && key.down && !key.repeat) Press(key);
        });
}

void KeyboardControls::OnDestroy() {
    if (auto* events = _eventSystem.Get()) events->OnKey.Unsubscribe(&_keyToken);
}

}  // namespace Quillo::UI::Common
