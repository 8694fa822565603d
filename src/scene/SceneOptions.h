// What the app decides about a scene before it is built: the automatic player, the outside SDKs, the keys.
#pragma once

#include <optional>

#include "analytics/OutsideSdks.h"
#include "engine/Clock.h"

namespace Quillo::Analytics {
class IPublisherAnalytics;
}
namespace Quillo::Engine {
class InputBindings;
}

namespace Quillo::SceneSetup {

struct SceneOptions {
    // Shows the automatic player, which takes each wall's form.
    bool autoPlay = false;
    // With the automatic player: let go after this many passed walls, so the run ends at the next wall.
    std::optional<int> autoWallLimit;
    // At a switch-form wall, draw the new set at random instead of asking on the form choice screen.
    bool randomSwitch = false;
    // The publisher's analytics SDK; must outlive every scene. None: failures go unreported.
    Analytics::IPublisherAnalytics* publisherAnalytics = nullptr;
    // The other outside SDKs and their checked settings; all none: nothing is started.
    Analytics::OutsideSdks sdks;
    // For the headless runner: the moment its simulated wall clock starts at. None: the system clock.
    std::optional<Engine::ClockTime> simulatedNow;
    // The live key table the screens look each key press up in; must outlive every scene. GameRunner hands
    // in its own. None: the default keys.
    const Engine::InputBindings* keyBindings = nullptr;
};

}  // namespace Quillo::SceneSetup
