#include "scene/CameraRig.h"

#include <glm/gtc/quaternion.hpp>

#include "cameras/ShakeCamera.h"
#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "engine/Camera.h"

namespace Quillo::SceneSetup {
namespace {

namespace Triggers = Cameras::TrackingCameraAnimationsTriggers;
using Pose = TrackingCameraRigController::Pose;

// A pose at position whose forward (+z) points at target, with the world's up kept up.
Pose LookFrom(const glm::vec3& position, const glm::vec3& target) {
    const glm::vec3 forward = glm::normalize(target - position);
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward));
    const glm::vec3 up = glm::cross(forward, right);
    return {position, glm::quat_cast(glm::mat3(right, up, forward))};
}

// Where the views look: a little above the track, two walls ahead of the figure.
constexpr glm::vec3 AheadTarget{0.0f, 0.6f, 28.0f};
constexpr float ViewMoveSeconds = 0.8f;

}  // namespace

Pose RigRestPose() { return LookFrom({0.0f, 3.2f, -7.5f}, {0.0f, 0.0f, 20.0f}); }

std::vector<TrackingCameraRigController::View> RigViews() {
    const auto viewAt = [](std::string_view trigger, const glm::vec3& position, const glm::vec3& target) {
        return TrackingCameraRigController::View{std::string(trigger), LookFrom(position, target)};
    };
    const auto view = [&](std::string_view trigger, const glm::vec3& position) {
        return viewAt(trigger, position, AheadTarget);
    };
    return {
        view(Triggers::ToLeftUpCorner, {-2.2f, 4.2f, -8.5f}),
        view(Triggers::ToLeftDownCorner, {-2.2f, -1.6f, -8.5f}),
        view(Triggers::ToLeftDownCorner2, {-1.6f, -2.4f, -7.0f}),
        view(Triggers::ToRightDownCorner, {2.2f, -1.6f, -8.5f}),
        view(Triggers::FlyDown, {0.0f, -1.2f, -6.5f}),
        viewAt(Triggers::FlyUp, {0.0f, 4.5f, -8.5f}, {0.0f, 0.0f, 14.0f}),
        viewAt(Triggers::ToDownView, {0.0f, -2.6f, -7.0f}, {0.0f, 0.0f, 18.0f}),
        view(Triggers::ToLeftSide, {-2.4f, 0.6f, -9.0f}),
        view(Triggers::ToRightSide, {2.4f, 0.6f, -9.0f}),
        viewAt(Triggers::ToTopView, {0.0f, 6.5f, -9.0f}, {0.0f, 0.0f, 10.0f}),
    };
}

Cameras::TrackingCameraMover& BuildCameraRig(Engine::Scene& scene) {
    auto& rig = scene.CreateObject("TrackingCamera");
    auto& pivot = rig.CreateChild("View");
    auto& cameraObject = pivot.CreateChild("Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetPriority(1);
    auto& shaker = cameraObject.AddComponent<Cameras::ShakeCamera>();

    TrackingCameraRigController::Settings controller;
    controller.pivot = &pivot.GetTransform();
    controller.rest = RigRestPose();
    controller.views = RigViews();
    controller.moveSeconds = ViewMoveSeconds;
    rig.AddComponent<TrackingCameraRigController>(std::move(controller));
    return rig.AddComponent<Cameras::TrackingCameraMover>(&shaker);
}

}  // namespace Quillo::SceneSetup
