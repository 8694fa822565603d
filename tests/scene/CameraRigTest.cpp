// The tracking camera rig of the real scene: the view protocol on its controller, the eased moves, and views
// that keep the track ahead in sight.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "cameras/TrackingCameraMover.h"
#include "engine/Camera.h"
#include "scene/CameraRig.h"

namespace {

using namespace Quillo;

struct CameraRigTest : ::testing::Test {
    Engine::Scene scene;
    Cameras::TrackingCameraMover* mover = nullptr;
    SceneSetup::TrackingCameraRigController* controller = nullptr;
    Engine::Transform* pivot = nullptr;

    CameraRigTest() {
        scene.Load([this](Engine::Scene& s) { mover = &SceneSetup::BuildCameraRig(s); });
        controller = mover->GetComponent<SceneSetup::TrackingCameraRigController>();
        pivot = &scene.Find("View")->GetTransform();
    }
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) scene.Tick(1.0f / 60.0f);
    }
    static float Apart(const glm::quat& a, const glm::quat& b) { return 1.0f - std::abs(glm::dot(a, b)); }
};

TEST_F(CameraRigTest, AViewIsEnteredAtTheNextUpdateMovesInAndReturnsToRestThroughAnUntaggedState) {
    const auto rest = SceneSetup::RigRestPose();
    EXPECT_EQ(pivot->LocalPosition(), rest.position);
    mover->ToState(Cameras::TrackingCameraPositions::FlyUp);
    EXPECT_EQ(controller->CurrentStateName(), "Default") << "the state changes inside the controller's update";
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(controller->CurrentStateName(), "FlyUp");
    EXPECT_EQ(controller->CurrentStateTag(), "From");
    mover->ToState(Cameras::TrackingCameraPositions::ToTopView);  // ignored: not at rest
    Play(1.0f);
    EXPECT_EQ(controller->CurrentStateName(), "FlyUp");
    const auto flyUp = SceneSetup::RigViews()[5];
    ASSERT_EQ(flyUp.trigger, "FlyUp");
    EXPECT_LT(glm::length(pivot->LocalPosition() - flyUp.pose.position), 1e-4f);

    mover->ReturnToDefaultState();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(controller->CurrentStateName(), "ReturnToDefault");
    mover->ToState(Cameras::TrackingCameraPositions::FlyDown);
    mover->ReturnToDefaultState();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(controller->CurrentStateName(), "ReturnToDefault") << "no request is taken while moving back";
    Play(1.0f);
    EXPECT_EQ(controller->CurrentStateName(), "Default");
    EXPECT_LT(glm::length(pivot->LocalPosition() - rest.position), 1e-4f);
    EXPECT_LT(Apart(pivot->LocalRotation(), rest.rotation), 1e-6f);
}

TEST_F(CameraRigTest, EveryViewIsReachableAndKeepsTheNextWallsHoleWellInsideThePicture) {
    // The hole's centre of the next wall, from just before the figure reaches it to three walls ahead, must lie
    // inside the portrait picture with a margin, and the view must not sit inside the figure.
    const auto* camera = scene.FindAll<Engine::Camera>().front();
    const float halfHeight = std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    const float halfWidth = halfHeight * 9.0f / 16.0f;
    auto views = SceneSetup::RigViews();
    views.push_back({"rest", SceneSetup::RigRestPose()});
    ASSERT_EQ(views.size(), 11u);
    for (const auto& view : views) {
        EXPECT_GT(glm::length(view.pose.position), 2.5f) << view.trigger;
        // The figure itself stays clear of the picture's edges.
        const glm::vec3 figure = glm::inverse(view.pose.rotation) * -view.pose.position;
        EXPECT_LT(std::abs(figure.x / figure.z), halfWidth * 0.7f) << view.trigger;
        EXPECT_LT(std::abs(figure.y / figure.z), halfHeight * 0.7f) << view.trigger;
        for (float z = 1.5f; z <= 60.0f; z += 2.5f) {
            const glm::vec3 local = glm::inverse(view.pose.rotation) * (glm::vec3(0.0f, 0.0f, z) - view.pose.position);
            ASSERT_GT(local.z, 0.0f) << view.trigger << " z " << z;
            EXPECT_LT(std::abs(local.x / local.z), halfWidth * 0.85f) << view.trigger << " z " << z;
            EXPECT_LT(std::abs(local.y / local.z), halfHeight * 0.85f) << view.trigger << " z " << z;
        }
        if (view.trigger == "rest") continue;
        Engine::Scene fresh;
        Cameras::TrackingCameraMover* freshMover = nullptr;
        fresh.Load([&](Engine::Scene& s) { freshMover = &SceneSetup::BuildCameraRig(s); });
        freshMover->GetComponent<SceneSetup::TrackingCameraRigController>()->SetTrigger(view.trigger);
        for (int frame = 0; frame < 60; ++frame) fresh.Tick(1.0f / 60.0f);
        EXPECT_LT(glm::length(fresh.Find("View")->GetTransform().LocalPosition() - view.pose.position), 1e-4f)
            << view.trigger;
    }
}

}  // namespace
