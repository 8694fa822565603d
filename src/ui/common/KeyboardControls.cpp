#include "ui/common/KeyboardControls.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"

namespace Quillo::UI::Common {

KeyboardControls::KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem)
    : _screenSwitcher(screenSwitcher), _eventSystem(eventSystem) {}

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
    Engine::RequireRef(*this, _screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _eventSystem, "eventSystem");
    if (auto* events = _eventSystem.Get())
        _keyToken = events->OnKey.Subscribe([this](const Engine::KeyEvent& key) {
            if (IsActiveAndEnabled() && key.down && !key.repeat) Press(key.key);
        });
}

void KeyboardControls::OnDestroy() {
    if (auto* events = _eventSystem.Get()) events->OnKey.Unsubscribe(&_keyToken);
}

}  // namespace Quillo::UI::Common
