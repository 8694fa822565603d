// The handles of every subsystem's installer, for the steps that need them all: the registry and the screens.
#pragma once

#include "scene/installers/BiomesAndCamerasInstaller.h"
#include "scene/installers/FormsInstaller.h"
#include "scene/installers/MissionsInstaller.h"
#include "scene/installers/PlayerInstaller.h"
#include "scene/installers/ProgressionInstaller.h"
#include "scene/installers/SessionInstaller.h"
#include "scene/installers/WallsInstaller.h"

namespace Quillo::SceneSetup {

struct InstalledSubsystems {
    const SessionHandles& session;
    const ProgressionHandles& progression;
    const FormsHandles& forms;
    const MissionsHandles& missions;
    const BiomesAndCamerasHandles& biomesAndCameras;
    const WallsHandles& walls;
    const PlayerHandles& player;
};

// Hands the registry the shared components that objects made at run time (walls, their handlers and form
// rules, biomes) look up.
void RegisterSharedObjects(const InstalledSubsystems& installed);

}  // namespace Quillo::SceneSetup
