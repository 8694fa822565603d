// Starts a run from the menu: the main camera's fly-in, then the tracking camera and the run itself.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class GameObject;
}
namespace Quillo::UI {
class UIScreenSwitcher;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Move {
class PlayerMover;
}

namespace Quillo::Session {

class IStateAnimator;
class SessionStateProvider;

class StartSessionController : public Engine::Component {
public:
    static constexpr const char* AnimationTriggerName = "moveToTracking";
    static constexpr const char* AnimationName = "MoveToTrackingCamera";
    static constexpr const char* RestingStateName = "Empty";

    struct Settings {
        Engine::GameObject* mainCamera = nullptr;
        Engine::GameObject* trackingCamera = nullptr;
        SessionStateProvider* sessionStateProvider = nullptr;
        UI::UIScreenSwitcher* screenSwitcher = nullptr;
        IStateAnimator* mainCameraAnimator = nullptr;
        Player::PlayerFigureSpawner* playerFigureSpawner = nullptr;
        Move::PlayerMover* playerMover = nullptr;
    };
    StartSessionController() = default;
    explicit StartSessionController(const Settings& settings);

    // The menu's play control: the fly-in begins, panels hide, form input stops, the figure turns back.
    void StartAnimation();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _mainCamera;
    Engine::Ref<Engine::GameObject> _trackingCamera;
    Engine::Ref<SessionStateProvider> _sessionStateProvider;
    Engine::Ref<UI::UIScreenSwitcher> _screenSwitcher;
    Engine::Ref<IStateAnimator> _mainCameraAnimator;
    Engine::Ref<Player::PlayerFigureSpawner> _playerFigureSpawner;
    Engine::Ref<Move::PlayerMover> _playerMover;
};

}  // namespace Quillo::Session
