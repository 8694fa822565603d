// The keyboard's map onto the visible panel's controls: each action's keys do what pressing its control does.
#pragma once

#include <functional>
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
}

namespace Quillo::UI::Common {

class KeyboardControls : public Engine::Component {
public:
    using Action = std::function<void()>;
    using UIScreens = UIScreenSwitcher::UIScreens;

    // Hears the keys the event system leaves to the game (none taken by a text field being edited) and looks
    // each one up in the key table, which must outlive the component; none: the default keys.
    KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem,
                     const Engine::InputBindings* bindings);

    // What the action does while the panel is the visible one.
    void Bind(UIScreens screen, Engine::InputAction action, Action callback);
    // Runs the first binding of the visible panel whose action the key triggers; false when there is none.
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

    Engine::Ref<UIScreenSwitcher> _screenSwitcher;
    Engine::Ref<Engine::Ui::EventSystem> _eventSystem;
    const Engine::InputBindings* _bindings;
    Engine::InputBindings _defaults;
    std::vector<Binding> _bindingsByScreen;
    Engine::EventToken _keyToken;
};

}  // namespace Quillo::UI::Common
