// Marks the form button of the figure's current form with a frame, so the row shows which form the figure has.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Player {
class PlayerFigureSpawner;
}

namespace Quillo::UI::Gameplay {

class SessionFormButtonContainer;

class CurrentFormHighlight : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<SessionFormButtonContainer> buttons;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
    };
    CurrentFormHighlight() = default;
    explicit CurrentFormHighlight(Settings settings);

protected:
    void Awake() override;
    // After the frame's presses and spawns, so the mark follows a press in the same frame.
    void LateUpdate() override;

private:
    // A button's mark, found once per button rather than on every frame.
    struct Mark {
        const Engine::Component* button = nullptr;
        Engine::Ref<Engine::GameObject> object;
    };

    Settings _settings;
    std::vector<Mark> _marks;
};

}  // namespace Quillo::UI::Gameplay
