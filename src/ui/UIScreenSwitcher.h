// Owns the seven full-screen panels and keeps exactly one visible, following the run's state machine.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Quillo::Session {
class SessionStateProvider;
}
namespace Quillo::Player {
class PlayerFigureSpawner;
}

namespace Quillo::UI {

class UIScreenSwitcher : public Engine::Component {
public:
    enum class UIScreens : std::int32_t {
        Menu = 0,
        GameOver = 1,
        Progress = 2,
        GamePlay = 3,
        Pause = 4,
        Collection = 5,
        SwitchForm = 6,
    };
    static constexpr std::size_t ScreenCount = 7;

    struct Settings {
        Session::SessionStateProvider* sessionStateProvider = nullptr;
        Player::PlayerFigureSpawner* playerFigureSpawner = nullptr;
        Engine::GameObject* plug = nullptr;
        Engine::GameObject* menu = nullptr;
        Engine::GameObject* gameOver = nullptr;
        Engine::GameObject* progress = nullptr;
        Engine::GameObject* gamePlay = nullptr;
        Engine::GameObject* pause = nullptr;
        Engine::GameObject* switchForm = nullptr;
        Engine::GameObject* collection = nullptr;
        // Seconds the cover stays up at launch, and the wait between a run's end and the game-over panel.
        float plugSeconds = 0.01f;
        float gameOverDelaySeconds = 1.0f;
    };
    UIScreenSwitcher() = default;
    explicit UIScreenSwitcher(const Settings& settings);

    void ChangeOnMenu();
    void ChangeOnGameplay();
    void ChangeOnPause();
    // Shows the game-over panel only when the panel recorded last was the gameplay panel.
    void ChangeOnGameOver();
    void ChangeOnProgress();
    void ChangeOnCollection();
    void ChangeOnSwitchForm();
    // Records the visible panel, then hides every panel.
    void HideAllScreens();

    std::optional<UIScreens> PreviousScreen() const { return _previousScreen; }
    // The first visible panel in list order, or none.
    std::optional<UIScreens> CurrentScreen() const;
    Engine::GameObject* Screen(UIScreens screen) const;

    // Raised after a panel has been shown.
    Engine::Event<UIScreens> OnScreenChange;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ChangeUIScreen(UIScreens screen);
    void SetCurrentInPreviousScene();
    void SetFigureActive(bool active) const;
    Engine::Routine Break(std::function<void()> actionAfterBreak, float durationInSeconds);

    Engine::Ref<Session::SessionStateProvider> _sessionStateProvider;
    Engine::Ref<Player::PlayerFigureSpawner> _playerFigureSpawner;
    Engine::Ref<Engine::GameObject> _plug;
    // In the order of UIScreens.
    std::array<Engine::Ref<Engine::GameObject>, ScreenCount> _uiScreens;
    float _plugSeconds = 0.01f;
    float _gameOverDelaySeconds = 1.0f;
    std::optional<UIScreens> _previousScreen;
    Engine::EventToken _startToken;
    Engine::EventToken _endSessionAction;
    Engine::EventToken _destroyToken;
};

std::string_view ToString(UIScreenSwitcher::UIScreens screen);

}  // namespace Quillo::UI
