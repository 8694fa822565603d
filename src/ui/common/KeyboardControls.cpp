/*
 * Routes a key press to the panel shown now. Awake subscribes to the event system's keys and to
 * the switcher's screen changes; Press then offers the key to the screen's listeners, the focused
 * control, the screen's bindings and last the focus movement, stopping at the first that takes it.
 * Bindings and listeners are kept in the order they were added, which decides between several that
 * match.
 */
#include "ui/common/KeyboardControls.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace Quillo::UI::Common {

// The default keys are filled in only when no table is given; otherwise _defaults stays unused and
// Table reads the caller's table through the pointer, so later changes to it take effect.
KeyboardControls::KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem,
                                   const Engine::InputBindings* bindings, Engine::Ui::FocusNavigator* focus)
    : _screenSwitcher(screenSwitcher),
      _eventSystem(eventSystem),
      _focus(focus),
      _bindings(bindings),
      _defaults(bindings ? Engine::InputBindings() : Engine::InputBindings::Defaults()) {}

void KeyboardControls::Bind(UIScreens screen, Engine::InputAction action, Action callback) {
    _bindingsByScreen.push_back({screen, action, std::move(callback)});
}

void KeyboardControls::SetListener(UIScreens screen, Listener listener) {
    _listeners.emplace_back(screen, std::move(listener));
}

void KeyboardControls::FollowScreen(std::optional<UIScreens> screen) {
    auto* focus = _focus.Get();
    const auto* switcher = _screenSwitcher.Get();
    // Without a current screen the root is set to null, leaving the focus no panel to move over.
    if (focus && switcher) focus->SetRoot(screen ? switcher->Screen(*screen) : nullptr);
}

std::optional<bool> KeyboardControls::MoveFocus(const Engine::KeyEvent& key) {
    using Engine::InputAction;
    using Direction = Engine::Ui::FocusNavigator::Direction;
    auto* focus = _focus.Get();
    if (!focus) return std::nullopt;
    const Engine::InputBindings& table = Table();
    // Shift+Tab before Tab: the plain key's action answers the key with Shift held too.
    if (table.Triggers(key, InputAction::FocusPrevious)) return focus->Previous();
    if (table.Triggers(key, InputAction::FocusNext)) return focus->Next();
    static constexpr std::pair<InputAction, Direction> Arrows[]{{InputAction::FocusUp, Direction::Up},
                                                                {InputAction::FocusDown, Direction::Down},
                                                                {InputAction::FocusLeft, Direction::Left},
                                                                {InputAction::FocusRight, Direction::Right}};
    for (const auto& [action, direction] : Arrows)
        if (table.Triggers(key, action)) return focus->Move(direction);
    // Differs from false, which means that a focus key was recognised but the navigator reported
    // no move; Press treats both as a key that did nothing.
    return std::nullopt;
}

bool KeyboardControls::Press(const Engine::KeyEvent& key) {
    const auto* switcher = _screenSwitcher.Get();
    const auto screen = switcher ? switcher->CurrentScreen() : std::nullopt;
    // Repeated on each press, so the navigator has the current panel as its root even if no screen
    // change has been raised yet.
    FollowScreen(screen);
    if (!screen) return false;
    // A listener that returns false lets the key go on to the next one for this screen, and then
    // to the steps below.
    for (const auto& [listened, listener] : _listeners) {
        if (listened != *screen) continue;
        const Listener copy = listener;
        if (copy(key)) return true;
    }
    // Confirm is tried ahead of the bindings, but if PressFocused returns false the key can still
    // run a binding.
    const Engine::InputBindings& table = Table();
    if (auto* focus = _focus.Get(); focus && table.Triggers(key, Engine::InputAction::Confirm) && focus->PressFocused())
        return true;
    // The panel's own actions before the focus keys: a key the player moved onto Tab pauses, as they asked.
    for (const auto& binding : _bindingsByScreen) {
        if (binding.screen != *screen || !table.Triggers(key, binding.action)) continue;
        // A copy: the callback may rebind or destroy what it was bound to.
        const Action callback = binding.callback;
        callback();
        // Leaves at once, both because one key runs one binding and because the callback may have
        // changed the list being walked.
        return true;
    }
    return MoveFocus(key).value_or(false);
}

void KeyboardControls::Awake() {
    Engine::RequireRef(*this, _screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _eventSystem, "eventSystem");
    if (auto* events = _eventSystem.Get())
        _keyToken = events->OnKey.Subscribe([this](const Engine::KeyEvent& key) {
            // The subscription lasts until OnDestroy, so a disabled component still receives keys
            // and has to ignore them here. Releases and auto-repeats are dropped too, so holding a
            // key acts once; direct calls to Press skip these checks.
            if (IsActiveAndEnabled() && key.down && !key.repeat) Press(key);
        });
    if (auto* switcher = _screenSwitcher.Get())
        _screenToken = switcher->OnScreenChange.Subscribe([this](UIScreens screen) { FollowScreen(screen); });
}

void KeyboardControls::OnDestroy() {
    if (auto* events = _eventSystem.Get()) events->OnKey.Unsubscribe(&_keyToken);
    if (auto* switcher = _screenSwitcher.Get()) switcher->OnScreenChange.Unsubscribe(&_screenToken);
}

}  // namespace Quillo::UI::Common
