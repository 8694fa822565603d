// Installs the cameras (the tracking rig, the menu camera with its fly-in) and the biomes with their tracer.
#pragma once

#include "scene/SceneAssets.h"
#include "scene/installers/SceneLayout.h"
#include "scene/installers/SessionInstaller.h"

namespace Quillo::Cameras {
class ICameraRigAnimator;
class TrackingCameraMover;
}  // namespace Quillo::Cameras
namespace Quillo::Biomes::Core {
class ActiveBiomesContainer;
class BiomeCreator;
class BiomeLifetimeUpdater;
}  // namespace Quillo::Biomes::Core
namespace Quillo::Session {
class IStateAnimator;
}

namespace Quillo::SceneSetup {

struct BiomesAndCamerasHandles {
    Cameras::TrackingCameraMover* trackingCamera = nullptr;
    // The camera the menu looks from; play flies it onto the tracking camera.
    Engine::GameObject* mainCamera = nullptr;
    Session::IStateAnimator* mainCameraFlyIn = nullptr;
    Biomes::Core::ActiveBiomesContainer* activeBiomes = nullptr;
    Biomes::Core::BiomeCreator* biomeCreator = nullptr;
    Biomes::Core::BiomeLifetimeUpdater* biomeLifetime = nullptr;
};

BiomesAndCamerasHandles InstallBiomesAndCameras(const SceneLayout& layout, SceneAssets& assets,
                                                const SessionHandles& session);

}  // namespace Quillo::SceneSetup
