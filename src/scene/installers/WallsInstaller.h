// Installs the walls: the skin picker, the container of spawned walls and its cleaner, the preset factory, the
// spawner and the constructor.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/installers/FormsInstaller.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SceneLayout.h"
#include "scene/installers/SessionInstaller.h"

namespace Quillo::Walls::Core {
class PassedWallCleaner;
class SessionWallSpawner;
class SpawnedWallContainer;
}  // namespace Quillo::Walls::Core
namespace Quillo::Walls::Constructor {
class WallConstructor;
}

namespace Quillo::SceneSetup {

struct WallsHandles {
    Walls::Core::SpawnedWallContainer* container = nullptr;
    Walls::Core::PassedWallCleaner* cleaner = nullptr;
    Walls::Core::SessionWallSpawner* spawner = nullptr;
    Walls::Constructor::WallConstructor* constructor = nullptr;
};

// Also gives the palette changer the walls it repaints.
WallsHandles InstallWalls(const SceneLayout& layout, SceneAssets& assets, const SceneStores& stores,
                          const SessionHandles& session, const ProgressionHandles& progression,
                          const FormsHandles& forms);

}  // namespace Quillo::SceneSetup
