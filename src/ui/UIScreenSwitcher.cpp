/*
 * Switches between full-screen panels by hiding them all and then activating the one asked for.
 * Which panel is visible is read from the objects' own active flags, so no separate current value
 * has to be kept in step; only the previous one is stored. Session events drive the changes to
 * gameplay, game over and menu, while the remaining ChangeOn methods wait for a caller. Awake
 * subscribes and hides the panels, Start shows the menu after a short cover, and OnDestroy takes
 * the subscriptions back.
 */
#include "ui/UIScreenSwitcher.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "session/SessionStateProvider.h"

namespace Quillo::UI {

using UIScreens = UIScreenSwitcher::UIScreens;

UIScreenSwitcher::UIScreenSwitcher(Settings settings) : _settings(std::move(settings)) {}

void UIScreenSwitcher::Awake() {
    Engine::RequireRef(*this, _settings.sessionStateProvider, "sessionStateProvider");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.plug, "plug");
    for (std::size_t i = 0; i < ScreenCount; ++i)
        Engine::RequireRef(*this, UIScreen(i), ToString(static_cast<UIScreens>(i)));
    if (auto* provider = _settings.sessionStateProvider.Get()) {
        _startToken = provider->OnStartSession.Subscribe([this] { ChangeOnGameplay(); });
        _endSessionAction = provider->OnEndSession.Subscribe([this] {
            // Hiding at once records GamePlay as the previous panel if it was visible. If nothing
            // is active when the delay ends, that record still stands and lets ChangeOnGameOver
            // through; a run that ends while Pause is visible records Pause and gets no game-over
            // panel.
            HideAllScreens();
            // A panel shown within the wait (the run torn down and the menu back) keeps the game-over panel away.
            StartRoutine(Break(
                [this] {
                    if (!CurrentScreen()) ChangeOnGameOver();
                },
                _settings.gameOverDelaySeconds));
        });
        _destroyToken = provider->OnDestroySession.Subscribe([this] { ChangeOnMenu(); });
    }
    HideAllScreens();
}

void UIScreenSwitcher::Start() {
    StartRoutine(Break(
        [this] {
            if (auto* plug = _settings.plug.Get()) plug->SetActive(false);
            ChangeUIScreen(UIScreens::Menu);
        },
        _settings.plugSeconds));
}

void UIScreenSwitcher::OnDestroy() {
    // The handlers capture this, so they must not outlive the component; with the provider already
    // gone there is nothing to unsubscribe from.
    if (auto* provider = _settings.sessionStateProvider.Get()) {
        provider->OnStartSession.Unsubscribe(&_startToken);
        provider->OnEndSession.Unsubscribe(&_endSessionAction);
        provider->OnDestroySession.Unsubscribe(&_destroyToken);
    }
}

// Both parameters are taken by value because the coroutine frame keeps them across the wait; a
// reference to the caller's temporary function would dangle by the time it is called.
Engine::Routine UIScreenSwitcher::Break(std::function<void()> actionAfterBreak, float durationInSeconds) {
    co_await Engine::WaitForSeconds{durationInSeconds};
    actionAfterBreak();
}

void UIScreenSwitcher::ChangeOnMenu() {
    // Brings back the figure that the progress, collection, missions, settings and developer
    // panels hide; gameplay, pause, form switch and game over leave it as it is.
    SetFigureActive(true);
    ChangeUIScreen(UIScreens::Menu);
}

void UIScreenSwitcher::ChangeOnGameplay() { ChangeUIScreen(UIScreens::GamePlay); }

void UIScreenSwitcher::ChangeOnPause() { ChangeUIScreen(UIScreens::Pause); }

void UIScreenSwitcher::ChangeOnGameOver() {
    if (_previousScreen != UIScreens::GamePlay) return;
    ChangeUIScreen(UIScreens::GameOver);
}

void UIScreenSwitcher::ChangeOnProgress() {
    SetFigureActive(false);
    ChangeUIScreen(UIScreens::Progress);
}

void UIScreenSwitcher::ChangeOnCollection() {
    SetFigureActive(false);
    ChangeUIScreen(UIScreens::Collection);
}

void UIScreenSwitcher::ChangeOnSwitchForm() { ChangeUIScreen(UIScreens::SwitchForm); }

void UIScreenSwitcher::ChangeOnMissions() {
    SetFigureActive(false);
    ChangeUIScreen(UIScreens::Missions);
}

void UIScreenSwitcher::ChangeOnSettings() {
    SetFigureActive(false);
    ChangeUIScreen(UIScreens::Settings);
}

void UIScreenSwitcher::ChangeOnDeveloper() {
    SetFigureActive(false);
    ChangeUIScreen(UIScreens::Developer);
}

void UIScreenSwitcher::HideAllScreens() {
    // Has to come before the loop: once the panels are inactive, CurrentScreen finds none to
    // record.
    SetCurrentInPreviousScene();
    for (std::size_t i = 0; i < ScreenCount; ++i)
        if (auto* root = UIScreen(i).Get(); root && root->ActiveSelf()) root->SetActive(false);
}

std::optional<UIScreens> UIScreenSwitcher::CurrentScreen() const {
    for (std::size_t i = 0; i < ScreenCount; ++i)
        if (const auto* root = UIScreen(i).Get(); root && root->ActiveSelf()) return static_cast<UIScreens>(i);
    return std::nullopt;
}

Engine::GameObject* UIScreenSwitcher::Screen(UIScreens screen) const {
    // The enum value serves as an index into ScreenFields, so it must lie from 0 to ScreenCount -
    // 1.
    return UIScreen(static_cast<std::size_t>(screen)).Get();
}

void UIScreenSwitcher::ChangeUIScreen(UIScreens screen) {
    HideAllScreens();
    if (auto* root = Screen(screen)) root->SetActive(true);
    if (HasScene()) GetScene().TraceLine("screen " + std::string(ToString(screen)));
    // Raised last, so a listener that asks for the current or previous panel gets the state after
    // the change.
    OnScreenChange.Raise(screen);
}

// A panel that was active when none is visible any more keeps the older record.
void UIScreenSwitcher::SetCurrentInPreviousScene() {
    if (const auto current = CurrentScreen()) _previousScreen = current;
}

void UIScreenSwitcher::SetFigureActive(bool active) const {
    const auto* spawner = _settings.playerFigureSpawner.Get();
    if (auto* figure = spawner ? spawner->SpawnedFigure() : nullptr) figure->GetGameObject().SetActive(active);
}

std::string_view ToString(UIScreens screen) {
    switch (screen) {
        case UIScreens::Menu: return "Menu";
        case UIScreens::GameOver: return "GameOver";
        case UIScreens::Progress: return "Progress";
        case UIScreens::GamePlay: return "GamePlay";
        case UIScreens::Pause: return "Pause";
        case UIScreens::Collection: return "Collection";
        case UIScreens::SwitchForm: return "SwitchForm";
        case UIScreens::Missions: return "Missions";
        case UIScreens::Settings: return "Settings";
        case UIScreens::Developer: return "Developer";
    }
    return "?";
}

}  // namespace Quillo::UI
