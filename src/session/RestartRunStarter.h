// Starts a fresh scene's run by itself when the restart asked for it: the play control is pressed once the menu
// is up, so the fly-in begins without a second tap.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Helpers {
struct RestartRequest;
}
namespace Quillo::UI {
class UIScreenSwitcher;
}

namespace Quillo::Session {

class SessionStateProvider;

class RestartRunStarter : public Engine::Component {
public:
    struct Settings {
        // Outlives the scene; none: nothing is ever started here.
        Helpers::RestartRequest* request = nullptr;
        Engine::Ref<UI::UIScreenSwitcher> screenSwitcher;
        Engine::Ref<SessionStateProvider> sessionStateProvider;
        // What the menu's play control does (the attempt counted, the fly-in started).
        std::function<void()> play;
    };
    RestartRunStarter() = default;
    explicit RestartRunStarter(Settings settings);

protected:
    void Awake() override;
    void Update() override;

private:
    Settings _settings;
    // Taken from the request when the scene wakes, so the wish serves this one scene only.
    bool _startWhenMenuShows = false;
};

}  // namespace Quillo::Session
