/*
 * Assembles the tracking camera on an object the caller supplies: the rest pose, a child with
 * camera and shaker, then the root's components. The order counts, because the mover takes the
 * shaker's address and so must be added after it.
 */
#include "scene/CameraRig.h"

#include "cameras/ShakeCamera.h"
#include "cameras/TrackingCameraAnimator.h"
#include "engine/Camera.h"
#include "engine/anim/Animator.h"

namespace Quillo::SceneSetup {

Cameras::TrackingCameraMover& BuildCameraRig(Engine::GameObject& rig,
                                             std::shared_ptr<const Engine::Anim::AnimatorController> controller) {
    rig.GetTransform().SetLocalPosition(RigRestPosition);
    rig.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(RigRestPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& cameraObject = rig.CreateChild("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetPriority(1);
    auto& shaker = cameraObject.AddComponent<Cameras::ShakeCamera>();

    // Without a controller no Animator is added, yet the link and the mover still are.
    if (controller) rig.AddComponent<Engine::Anim::Animator>(std::move(controller));
    rig.AddComponent<Cameras::TrackingCameraAnimator>();
    return rig.AddComponent<Cameras::TrackingCameraMover>(&shaker);
}

}  // namespace Quillo::SceneSetup
