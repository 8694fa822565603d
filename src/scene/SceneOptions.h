// What the app decides about a scene before it is built: the stores, the automatic player, the outside SDKs, the keys.
#pragma once

#include <optional>

#include "analytics/OutsideSdks.h"
#include "devtools/HumanProfile.h"
#include "engine/Clock.h"

namespace Quillo::Analytics {
class IPublisherAnalytics;
}
namespace Quillo::Engine {
class InputBindings;
class PreferenceStore;
}  // namespace Quillo::Engine
namespace Quillo::Repository {
class SaveDataRepository;
}
namespace Quillo::Helpers {
struct RestartRequest;
}

namespace Quillo::SceneSetup {

// The lasting stores the app owns and hands to every scene it builds; they outlive the scenes, reloads included.
struct SceneStores {
    // The player's progress (data.dat). None: progress is neither read nor kept.
    Repository::SaveDataRepository* saveData = nullptr;
    // The integer preferences (picked skin and palette, sound). None: every key reads as absent.
    Engine::PreferenceStore* preferences = nullptr;
};

struct SceneOptions {
    SceneStores stores;
    // Shows the automatic player, which takes each wall's form.
    bool autoPlay = false;
    // With the automatic player: let go after this many passed walls, so the run ends at the next wall.
    std::optional<int> autoWallLimit;
    // At a switch-form wall, draw the new set at random instead of asking on the form choice screen.
    bool randomSwitch = false;
    // With autoPlay: a simulated person of this skill plays instead of the perfect automatic player.
    std::optional<Tests::HumanProfile> humanPlayer;
    // The publisher's analytics SDK; must outlive every scene. None: failures go unreported.
    Analytics::IPublisherAnalytics* publisherAnalytics = nullptr;
    // The other outside SDKs and their checked settings; all none: nothing is started.
    Analytics::OutsideSdks sdks;
    // For the headless runner: the moment its simulated wall clock starts at. None: the system clock.
    std::optional<Engine::ClockTime> simulatedNow;
    // Whether the scene's particle systems move and emit; off where nothing draws them.
    bool simulateParticles = true;
    // The live key table the screens look each key press up in and the settings panel rebinds; must outlive
    // every scene. GameRunner hands in its own. None: the default keys, and the panel cannot rebind them.
    Engine::InputBindings* keyBindings = nullptr;
    // Where the game-over restart leaves its wish to start the next scene's run at once; must outlive every
    // scene. GameRunner hands in its own. None: the restart stops at the menu.
    Helpers::RestartRequest* restartRequest = nullptr;
};

}  // namespace Quillo::SceneSetup
