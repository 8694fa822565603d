// Installs the daily missions: the container of the active ones, their factory and the creator that fills it.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/SceneOptions.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"

namespace Quillo::DailyMissions::Core {
class ActiveDailyMissionsContainer;
class DailyMissionFactory;
}  // namespace Quillo::DailyMissions::Core

namespace Quillo::SceneSetup {

struct MissionsHandles {
    DailyMissions::Core::ActiveDailyMissionsContainer* container = nullptr;
    // The player installer gives it the passing detector its missions count walls with.
    DailyMissions::Core::DailyMissionFactory* factory = nullptr;
};

// Also tells the run's statistics where completed missions come from.
MissionsHandles InstallMissions(const SceneLayout& layout, SceneAssets& assets, const ProgressionHandles& progression,
                                const SceneStores& stores);

}  // namespace Quillo::SceneSetup
