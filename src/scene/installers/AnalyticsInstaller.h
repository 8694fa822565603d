// Installs the outside SDKs' keepers and the analytics manager, and the tracer of the run's events.
#pragma once

#include "scene/SceneOptions.h"
#include "scene/installers/PlayerInstaller.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"
#include "scene/installers/SessionInstaller.h"

namespace Quillo::Analytics {
class AnalyticsManager;
}

namespace Quillo::SceneSetup {

// Whether each keeper of an outside SDK already lives: set by the first scene, read by the reloads, which then drop
// their copies. Kept by the builder, which makes every scene of one game.
struct KeepersLoaded {
    bool publisherAnalytics = false;
    bool adMediation = false;
    bool socialSdk = false;
};

struct AnalyticsHandles {
    // Hears the attempts: play starts one, restart after game over another.
    Analytics::AnalyticsManager* manager = nullptr;
};

AnalyticsHandles InstallAnalytics(const SceneLayout& layout, const SceneOptions& options, KeepersLoaded& keepers,
                                  const SessionHandles& session, const ProgressionHandles& progression,
                                  const PlayerHandles& player);

}  // namespace Quillo::SceneSetup
