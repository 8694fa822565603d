// Starts a run from the menu: the main camera's fly-in, then the tracking camera and the run itself.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "session/StartSessionAnimatorNames.h"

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
    static constexpr const char* AnimationTriggerName = StartSessionAnimatorNames::AnimationTriggerName;
    static constexpr const char* AnimationName = StartSessionAnimatorNames::AnimationName;
    static constexpr const char* RestingStateName = StartSessionAnimatorNames::RestingStateName;

    struct Settings {
        Engine::Ref<Engine::GameObject> mainCamera;
        Engine::Ref<Engine::GameObject> trackingCamera;
        Engine::Ref<SessionStateProvider> sessionStateProvider;
        Engine::Ref<UI::UIScreenSwitcher> screenSwitcher;
        Engine::Ref<IStateAnimator> mainCameraAnimator;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        Engine::Ref<Move::PlayerMover> playerMover;
    };
    StartSessionController() = default;
    explicit StartSessionController(Settings settings) : _settings(std::move(settings)) {}

    // The menu's play control: the fly-in begins, panels hide, form input stops, the figure turns back.
    void StartAnimation();

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
};

}  // namespace Quillo::Session
