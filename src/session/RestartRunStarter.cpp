#include "session/RestartRunStarter.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "session/RestartRequest.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::Session {

RestartRunStarter::RestartRunStarter(Settings settings) : _settings(std::move(settings)) {}

void RestartRunStarter::Awake() {
    Engine::RequireRef(*this, _settings.screenSwitcher, "screenSwitcher");
    Engine::RequireRef(*this, _settings.sessionStateProvider, "sessionStateProvider");
    if (!_settings.request) return;  // a scene built without one never restarts into a run
    _startWhenMenuShows = std::exchange(_settings.request->startRunOnLoad, false);
}

void RestartRunStarter::Update() {
    if (!_startWhenMenuShows) return;
    const auto* provider = _settings.sessionStateProvider.Get();
    // Once the run is under way (play was pressed some other way) there is nothing left to start.
    if (!provider || provider->State() == SessionStates::Started || provider->State() == SessionStates::End) {
        _startWhenMenuShows = false;
        return;
    }
    const auto* switcher = _settings.screenSwitcher.Get();
    if (!switcher || switcher->CurrentScreen() != UI::UIScreenSwitcher::UIScreens::Menu) return;
    _startWhenMenuShows = false;
    if (_settings.play) _settings.play();
}

}  // namespace Quillo::Session
