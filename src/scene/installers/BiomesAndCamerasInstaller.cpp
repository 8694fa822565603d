#include "scene/installers/BiomesAndCamerasInstaller.h"

#include <glm/gtc/quaternion.hpp>

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "cameras/ICameraRigAnimator.h"
#include "cameras/TrackingCameraMover.h"
#include "engine/Camera.h"
#include "engine/anim/Animator.h"
#include "scene/BiomesTracer.h"
#include "scene/CameraFlyIn.h"
#include "scene/CameraRig.h"
#include "session/AnimatorStates.h"
#include "session/ObjectsInScene.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::SceneSetup {
namespace {

// The menu camera looks back at the spinning figure from ahead of it when no clip places it; the tracking camera
// rides behind the figure at the rig's rest pose, where the fly-in clip ends.
const glm::vec3 MenuCameraPosition{2.0f, 1.6f, 7.0f};

glm::quat LookAt(const glm::vec3& from, const glm::vec3& to) {
    return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f));
}

void InstallCameras(const SceneLayout& layout, SceneAssets& assets, BiomesAndCamerasHandles& handles) {
    const Content::GameContent& content = assets.GameContent();
    auto& tracking = BuildCameraRig(layout.trackingCamera, content.Animations.Find("TrackingCamera"));
    handles.trackingCamera = &tracking;
    // The fly-in carries the main camera onto the tracking camera's pose.
    auto& rig = tracking.GetGameObject();
    rig.GetTransform().SetPosition(RigRestPosition);
    rig.GetTransform().SetRotation(glm::quat(glm::vec3(glm::radians(RigRestPitchDegrees), 0.0f, 0.0f)));
    if (rig.GetComponentsInChildren<Engine::Camera>(true).empty()) rig.AddComponent<Engine::Camera>();

    auto& mainCamera = layout.mainCamera;
    mainCamera.GetTransform().SetPosition(MenuCameraPosition);
    mainCamera.GetTransform().SetRotation(LookAt(MenuCameraPosition, {0.0f, -0.9f, 0.0f}));
    mainCamera.AddComponent<Engine::Camera>();
    handles.mainCamera = &mainCamera;
    // The authored fly-in clip on the engine's animator; without one, a plain glide onto the tracking camera.
    if (const auto controller = content.Animations.Find("MainCamera")) {
        auto& animator = mainCamera.AddComponent<Engine::Anim::Animator>(controller);
        handles.mainCameraFlyIn = &mainCamera.AddComponent<Session::AnimatorStates>(&animator);
    } else {
        handles.mainCameraFlyIn =
            &mainCamera.AddComponent<CameraFlyIn>(&rig, static_cast<float>(content.Pace.FlyInMilliseconds) / 1000.0f);
    }
}

// The creator and the ageing find the running biomes on their own object, which hears the run's end.
void InstallBiomes(const SceneLayout& layout, SceneAssets& assets, const SessionHandles& session,
                   BiomesAndCamerasHandles& handles) {
    const Content::BiomesContent& content = assets.GameContent().Biomes;
    handles.activeBiomes = &layout.biomes.AddComponent<Biomes::Core::ActiveBiomesContainer>();
    Biomes::Core::BiomeCreator::Settings creatorSettings;
    creatorSettings.objects = session.objectsInScene;
    creatorSettings.sessionPointsController = session.pointsCounter;
    creatorSettings.biomesContainer = &assets.BiomeTemplates();
    creatorSettings.minBiomBreakIntervalPoints = content.MinBreak;
    creatorSettings.maxBiomBreakIntervalPoints = content.MaxBreak;
    creatorSettings.pointsBiomesCount = content.BiomesCount;
    creatorSettings.createChances = content.CreateChances;
    handles.biomeCreator = &layout.biomes.AddComponent<Biomes::Core::BiomeCreator>(creatorSettings);
    handles.biomeLifetime = &layout.biomes.AddComponent<Biomes::Core::BiomeLifetimeUpdater>();
    layout.biomesTracer.AddComponent<BiomesTracer>(handles.activeBiomes,
                                                   handles.trackingCamera->GetComponent<Cameras::ICameraRigAnimator>());
}

}  // namespace

BiomesAndCamerasHandles InstallBiomesAndCameras(const SceneLayout& layout, SceneAssets& assets,
                                                const SessionHandles& session) {
    BiomesAndCamerasHandles handles;
    InstallCameras(layout, assets, handles);
    InstallBiomes(layout, assets, session, handles);
    return handles;
}

}  // namespace Quillo::SceneSetup
