// The keyboard's map onto the visible panel's controls: each bound key does what pressing its control does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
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

    // Hears the keys the event system leaves to the game (none taken by a text field being edited).
    KeyboardControls(UIScreenSwitcher* screenSwitcher, Engine::Ui::EventSystem* eventSystem);

    // A key that works while the panel is the visible one. Keys by their portable names ("space", "1").
    void Bind(UIScreens screen, std::string key, Action action);
    // Runs the binding of the key on the visible panel; false when there is none.
    bool Press(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Binding {
        UIScreens screen;
        std::string key;
        Action action;
    };

    Engine::Ref<UIScreenSwitcher> _screenSwitcher;
    Engine::Ref<Engine::Ui::EventSystem> _eventSystem;
    std::vector<Binding> _bindings;
    Engine::EventToken _keyToken;
};

}  // namespace Quillo::UI::Common
