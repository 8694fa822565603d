// Owns the full-screen panels and keeps exactly one visible, following the run's state machine.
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
        Missions = 7,
        Settings = 8,
        Developer = 9,
    };
    static constexpr std::size_t ScreenCount = 10;

    struct Settings {
        Engine::Ref<Session::SessionStateProvider> sessionStateProvider;
        Engine::Ref<Player::PlayerFigureSpawner> playerFigureSpawner;
        Engine::Ref<Engine::GameObject> plug;
        Engine::Ref<Engine::GameObject> menu;
        Engine::Ref<Engine::GameObject> gameOver;
        Engine::Ref<Engine::GameObject> progress;
        Engine::Ref<Engine::GameObject> gamePlay;
        Engine::Ref<Engine::GameObject> pause;
        Engine::Ref<Engine::GameObject> switchForm;
        Engine::Ref<Engine::GameObject> collection;
        Engine::Ref<Engine::GameObject> missions;
        Engine::Ref<Engine::GameObject> settings;
        // The developer panel, opened by a developer's key from the menu only.
        Engine::Ref<Engine::GameObject> developer;
        // Seconds the cover stays up at launch, and the wait between a run's end and the game-over panel.
        float plugSeconds = 0.01f;
        float gameOverDelaySeconds = 1.0f;
    };
    UIScreenSwitcher() = default;
    explicit UIScreenSwitcher(Settings settings);

    void ChangeOnMenu();
    void ChangeOnGameplay();
    void ChangeOnPause();
    // Shows the game-over panel only when the panel recorded last was the gameplay panel.
    void ChangeOnGameOver();
    void ChangeOnProgress();
    void ChangeOnCollection();
    void ChangeOnSwitchForm();
    void ChangeOnMissions();
    void ChangeOnSettings();
    void ChangeOnDeveloper();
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
    // The panel of that UIScreens value.
    const Engine::Ref<Engine::GameObject>& UIScreen(std::size_t index) const { return _settings.*ScreenFields[index]; }
    Engine::Routine Break(std::function<void()> actionAfterBreak, float durationInSeconds);

    // The panels' fields in the order of UIScreens.
    static constexpr std::array<Engine::Ref<Engine::GameObject> Settings::*, ScreenCount> ScreenFields{
        &Settings::menu,       &Settings::gameOver,   &Settings::progress, &Settings::gamePlay, &Settings::pause,
        &Settings::collection, &Settings::switchForm, &Settings::missions, &Settings::settings, &Settings::developer};

    Settings _settings;
    std::optional<UIScreens> _previousScreen;
    Engine::EventToken _startToken;
    Engine::EventToken _endSessionAction;
    Engine::EventToken _destroyToken;
};

std::string_view ToString(UIScreenSwitcher::UIScreens screen);

}  // namespace Quillo::UI
