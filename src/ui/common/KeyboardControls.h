// The keyboard's map onto the visible panel's controls: each action's keys do what pressing its control does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/InputBindings.h"
#include "engine/InputEvent.h"
#include "engine/Ref.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Engine::Ui {
class EventSystem;
class FocusNavigator;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::Common {

class KeyboardControls : public Engine::Component {
public:
    using Action = std::function<void()>;
    using UIScreens = UIScreenSwitcher::UIScreens;

    // Hears the keys the event system leaves to the game (none taken by a text field being edited) and looks
    // each one up in the key table, which must outlive the component; none: the default keys. The focus keys
    // move the navigator's focus over the visible panel; no navigator: they do nothing.
    KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem,
                     const Engine::InputBindings* bindings, Engine::Ui::FocusNavigator* focus = nullptr);

    // What the action does while the panel is the visible one.
    void Bind(UIScreens screen, Engine::InputAction action, Action callback);
    // Hears every key first while the panel is the visible one; true: the key is spent there (a key being
    // rebound must not also press what it did before).
    using Listener = std::function<bool(const Engine::KeyEvent&)>;
    void SetListener(UIScreens screen, Listener listener);
    // Confirm presses the focused control; otherwise the key runs the first binding of the visible panel whose
    // action it triggers, or else moves the focus if it is a focus key. False when the key did nothing.
    bool Press(const Engine::KeyEvent& key);
    bool Press(const std::string& key) { return Press(Engine::KeyEvent{key}); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Binding {
        UIScreens screen;
        Engine::InputAction action;
        Action callback;
    };

    const Engine::InputBindings& Table() const { return _bindings ? *_bindings : _defaults; }
    // Points the focus at the visible panel; a change of panel clears it.
    void FollowScreen(std::optional<UIScreens> screen);
    // The focus keys; none when the key is not one.
    std::optional<bool> MoveFocus(const Engine::KeyEvent& key);

    Engine::Ref<UIScreenSwitcher> _screenSwitcher;
    Engine::Ref<Engine::Ui::EventSystem> _eventSystem;
    Engine::Ref<Engine::Ui::FocusNavigator> _focus;
    const Engine::InputBindings* _bindings;
    Engine::InputBindings _defaults;
    std::vector<Binding> _bindingsByScreen;
    std::vector<std::pair<UIScreens, Listener>> _listeners;
    Engine::EventToken _keyToken;
    Engine::EventToken _screenToken;
};

}  // namespace Quillo::UI::Common
