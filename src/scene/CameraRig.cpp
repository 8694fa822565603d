#include "scene/CameraRig.h"

#include <glm/gtc/quaternion.hpp>

#include "cameras/ShakeCamera.h"
#include "engine/Camera.h"

namespace Quillo::SceneSetup {

Cameras::TrackingCameraMover& BuildCameraRig(Engine::Scene& scene) {
    auto& rig = scene.CreateObject("TrackingCamera");
    auto& pivot = rig.CreateChild("View");
    pivot.GetTransform().SetLocalPosition({0.0f, RigDefaultHeight, RigDefaultBack});
    pivot.GetTransform().SetLocalRotation(
        glm::angleAxis(glm::radians(RigDefaultPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    auto& cameraObject = pivot.CreateChild("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetPriority(1);
    auto& shaker = cameraObject.AddComponent<Cameras::ShakeCamera>();
    return rig.AddComponent<Cameras::TrackingCameraMover>(&shaker);
}

}  // namespace Quillo::SceneSetup
