#include "scene/SceneBuilder.h"

#include "scene/PhysicsLayers.h"
#include "scene/installers/InstalledSubsystems.h"
#include "scene/installers/ParticlesInstaller.h"
#include "scene/installers/SceneLayout.h"
#include "scene/installers/ScreensInstaller.h"

namespace Quillo::SceneSetup {

// The layout fixes where every object stands, and so the order of Awake and of the run's handlers; the installers
// then run in the order of their inputs, each filling its own objects and handing its handles on.
void SceneBuilder::Build(Engine::Scene& scene) {
    ConfigurePhysicsLayers(scene.Physics());
    const SceneLayout layout = MakeSceneLayout(scene);
    const SceneStores& stores = _options.stores;

    const SessionHandles session = InstallSession(layout, stores);
    const ProgressionHandles progression = InstallProgression(layout, _assets, stores);
    const FormsHandles forms = InstallForms(layout, progression, stores);
    const MissionsHandles missions = InstallMissions(layout, _assets, progression, stores);
    const BiomesAndCamerasHandles biomesAndCameras = InstallBiomesAndCameras(layout, _assets, session);
    const WallsHandles walls = InstallWalls(layout, _assets, stores, session, progression, forms);
    const PlayerHandles player = InstallPlayer(
        layout, _assets, _options, PlayerInputs{session, progression, forms, missions, walls, biomesAndCameras});
    InstallParticles(layout, progression, player);
    const InstalledSubsystems installed{session, progression, forms, missions, biomesAndCameras, walls, player};
    RegisterSharedObjects(installed);
    const AnalyticsHandles analytics = InstallAnalytics(layout, _options, _keepers, session, progression, player);
    InstallScreens(layout, _assets, _options, installed, analytics);
}

}  // namespace Quillo::SceneSetup
