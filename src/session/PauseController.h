// Stops and resumes the game by the engine's time scale, with the pause and gameplay panels.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/interfaces/IEndSessionHandler.h"

namespace Quillo::UI {
class UIScreenSwitcher;
}

namespace Quillo::Session {

class PauseController : public Engine::Component, public Interfaces::IEndSessionHandler {
public:
    PauseController() = default;
    explicit PauseController(UI::UIScreenSwitcher* uiController);

    // For scenes that author the screens after the run's handlers.
    void SetUIController(UI::UIScreenSwitcher* uiController);

    void Pause();
    void Resume();
    bool IsPaused() const { return _isPaused; }

    // A run that ends while paused does not leave the game frozen.
    void HandleEnd() override;

    Engine::Event<> OnPauseOn;
    Engine::Event<> OnPauseOff;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetTimeScale(float scale);

    Engine::Ref<UI::UIScreenSwitcher> _uiController;
    bool _isPaused = false;
};

}  // namespace Quillo::Session
