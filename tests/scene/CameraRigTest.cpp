// The tracking camera rig of the real scene with its authored controller: the view protocol, the moves, and
// views that keep the figure and the next hole in the portrait picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "cameras/ICameraRigAnimator.h"
#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "cameras/TrackingCameraMover.h"
#include "cameras/extensions/EnumExtensions.h"
#include "content/AnimationContent.h"
#include "content/ContentLoader.h"
#include "engine/Camera.h"
#include "engine/anim/Animator.h"
#include "progression/TestSaveStore.h"
#include "scene/CameraRig.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;

std::shared_ptr<const Engine::Anim::AnimatorController> AuthoredController() {
    static const auto catalogue = Content::LoadAnimations(Content::DefaultContentDirectory() / "animations");
    return catalogue.Require("TrackingCamera");
}

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Where a state of the controller leaves the rig: its tracks' last keys.
Pose EndPose(const Engine::Anim::AnimatorState& state) {
    Pose pose;
    for (const auto& track : state.clip.tracks) {
        const glm::vec3 value(track.keys.back().value);
        if (track.property == Engine::Anim::TrackProperty::LocalPosition) pose.position = value;
        if (track.property == Engine::Anim::TrackProperty::LocalRotation)
            pose.rotation = glm::quat(glm::radians(value));
    }
    return pose;
}

struct CameraRigTest : ::testing::Test {
    Engine::Scene scene;
    Cameras::TrackingCameraMover* mover = nullptr;
    Cameras::ICameraRigAnimator* rig = nullptr;

    CameraRigTest() {
        scene.Load([this](Engine::Scene& s) {
            mover = &SceneSetup::BuildCameraRig(s.CreateObject("TrackingCamera"), AuthoredController());
        });
        rig = mover->GetComponent<Cameras::ICameraRigAnimator>();
    }
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) scene.Tick(1.0f / 60.0f);
    }
    const Engine::Anim::AnimatorState& State(const std::string& name) const {
        const auto& layer = AuthoredController()->layers.front();
        return layer.states.at(static_cast<std::size_t>(*layer.FindState(name)));
    }
    glm::vec3 RigPosition() const { return mover->GetTransform().LocalPosition(); }
};

TEST_F(CameraRigTest, AViewIsEnteredAtTheNextUpdateMovesInAndReturnsToRestThroughAnUntaggedState) {
    scene.Tick(1.0f / 60.0f);
    const Pose rest = EndPose(State("Default"));
    EXPECT_LT(glm::length(RigPosition() - rest.position), 1e-4f);
    EXPECT_LT(glm::length(SceneSetup::RigRestPosition - rest.position), 1e-4f) << "the rig is built at rest";

    mover->ToState(Cameras::TrackingCameraPositions::FlyUp);
    EXPECT_EQ(rig->CurrentStateName(), "Default") << "the state changes inside the controller's update";
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(rig->CurrentStateName(), "FlyUp");
    EXPECT_EQ(rig->CurrentStateTag(), "From");
    mover->ToState(Cameras::TrackingCameraPositions::ToTopView);  // ignored: not at rest
    Play(1.0f);
    EXPECT_EQ(rig->CurrentStateName(), "FlyUp");
    EXPECT_LT(glm::length(RigPosition() - EndPose(State("FlyUp")).position), 1e-4f);

    mover->ReturnToDefaultState();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(rig->CurrentStateName(), "ReturnFlyUp");
    mover->ToState(Cameras::TrackingCameraPositions::FlyDown);
    mover->ReturnToDefaultState();
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(rig->CurrentStateName(), "ReturnFlyUp") << "no request is taken while moving back";
    Play(1.0f);
    EXPECT_EQ(rig->CurrentStateName(), "Default");
    EXPECT_LT(glm::length(RigPosition() - rest.position), 1e-4f);
    mover->ToState(Cameras::TrackingCameraPositions::FlyDown);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(rig->CurrentStateName(), "FlyDown") << "no stale trigger from the ignored requests";
}

TEST_F(CameraRigTest, EveryViewIsReachedByItsTriggerAndKeepsTheFigureAndTheNextHoleInsideThePicture) {
    // The figure, and the hole's centre of the next wall from just before the figure reaches it to three walls
    // ahead, lie inside the portrait picture with a margin, in the resting view and in every alternative view.
    const auto* camera = scene.FindAll<Engine::Camera>().front();
    const float halfHeight = std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
    const float halfWidth = halfHeight * 9.0f / 16.0f;
    const auto& layer = AuthoredController()->layers.front();
    std::vector<std::string> views{"Default"};
    for (const auto position : Cameras::TrackingCameraPositionNames) {
        const auto trigger =
            Extensions::EnumExtensions::GetExplanation(*Cameras::TrackingCameraPositionFromString(position));
        Engine::Scene fresh;
        Cameras::TrackingCameraMover* freshMover = nullptr;
        fresh.Load([&](Engine::Scene& s) {
            freshMover = &SceneSetup::BuildCameraRig(s.CreateObject("TrackingCamera"), AuthoredController());
        });
        fresh.Tick(1.0f / 60.0f);
        freshMover->ToState(*Cameras::TrackingCameraPositionFromString(position));
        fresh.Tick(1.0f / 60.0f);
        const auto* freshRig = freshMover->GetComponent<Cameras::ICameraRigAnimator>();
        EXPECT_EQ(freshRig->CurrentStateTag(), "From") << trigger;
        views.push_back(freshRig->CurrentStateName());
    }
    ASSERT_EQ(std::set<std::string>(views.begin(), views.end()).size(), 11u) << "ten distinct views and the rest";
    for (const auto& name : views) {
        ASSERT_TRUE(layer.FindState(name)) << name;
        const Pose view = EndPose(State(name));
        const glm::vec3 figure = glm::inverse(view.rotation) * -view.position;
        EXPECT_GT(figure.z, 2.5f) << name;
        EXPECT_LT(std::abs(figure.x / figure.z), halfWidth * 0.7f) << name;
        // Above the form buttons at the bottom of the screen and below the points and level bar at its top.
        EXPECT_GT(figure.y / figure.z, -halfHeight * 0.55f) << name;
        EXPECT_LT(figure.y / figure.z, halfHeight * 0.5f) << name;
        for (float z = 1.5f; z <= 60.0f; z += 2.5f) {
            const glm::vec3 local = glm::inverse(view.rotation) * (glm::vec3(0.0f, 0.0f, z) - view.position);
            ASSERT_GT(local.z, 0.0f) << name << " z " << z;
            EXPECT_LT(std::abs(local.x / local.z), halfWidth * 0.85f) << name << " z " << z;
            EXPECT_LT(std::abs(local.y / local.z), halfHeight * 0.85f) << name << " z " << z;
        }
    }
}

// The picture-plane rectangle (x / z, y / z in the view) that points seen from a view cover.
struct PictureRect {
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    float Area() const { return std::max(0.0f, max.x - min.x) * std::max(0.0f, max.y - min.y); }
};

PictureRect Project(const Pose& view, const std::vector<glm::vec3>& points) {
    PictureRect rect;
    for (const auto& point : points) {
        const glm::vec3 local = glm::inverse(view.rotation) * (point - view.position);
        const glm::vec2 onPicture(local.x / local.z, local.y / local.z);
        rect.min = glm::min(rect.min, onPicture);
        rect.max = glm::max(rect.max, onPicture);
    }
    return rect;
}

TEST_F(CameraRigTest, NoViewLetsTheFigureCoverTheNextHoleWhileItIsRead) {
    // The figure's whole 1.6-unit cube and the next hole's 1.6-unit square, from a full gap away down to the last
    // 30% of the base gap (a third of a second at top speed): the figure covers at most a tenth of the hole.
    constexpr float Half = 0.8f;
    std::vector<glm::vec3> figure;
    for (const float x : {-Half, Half})
        for (const float y : {-Half, Half})
            for (const float z : {-Half, Half}) figure.emplace_back(x, y, z);
    std::vector<std::string> views{"Default"};
    for (const auto& state : AuthoredController()->layers.front().states)
        if (state.tag == "From") views.push_back(state.name);
    ASSERT_EQ(views.size(), 11u);
    for (const auto& name : views) {
        const Pose view = EndPose(State(name));
        const PictureRect seenFigure = Project(view, figure);
        float worst = 0.0f;
        float worstAt = 0.0f;
        for (float ahead = 6.0f; ahead <= 20.0f; ahead += 0.5f) {
            const PictureRect hole =
                Project(view, {{-Half, -Half, ahead}, {Half, -Half, ahead}, {-Half, Half, ahead}, {Half, Half, ahead}});
            PictureRect both{glm::max(hole.min, seenFigure.min), glm::min(hole.max, seenFigure.max)};
            if (const float covered = both.Area() / hole.Area(); covered > worst) {
                worst = covered;
                worstAt = ahead;
            }
        }
        EXPECT_LE(worst, 0.1f) << name << ": the figure covers " << worst << " of the hole " << worstAt
                               << " units ahead";
    }
}

TEST(CameraRigRest, TheMenuCamerasFlyInEndsWhereTheRigRestsSoTheHandOverDoesNotJump) {
    static const auto catalogue = Content::LoadAnimations(Content::DefaultContentDirectory() / "animations");
    const auto& layer = catalogue.Require("MainCamera")->layers.front();
    const auto flyIn = layer.FindState("MoveToTrackingCamera");
    ASSERT_TRUE(flyIn);
    const Pose end = EndPose(layer.states.at(static_cast<std::size_t>(*flyIn)));
    EXPECT_LT(glm::length(end.position - SceneSetup::RigRestPosition), 1e-4f);
    const glm::quat rest = glm::angleAxis(glm::radians(SceneSetup::RigRestPitchDegrees), glm::vec3(1, 0, 0));
    EXPECT_GT(std::abs(glm::dot(end.rotation, rest)), 1.0f - 1e-6f);
}

// The renderer draws from the scene's drawing camera: the main camera on the menu, the rig's once a run flies,
// so every view the rig takes and every shake is what the player sees.
TEST(CameraRigOnTheScene, TheRunIsDrawnFromTheRigsCamera) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 2};
    runner.Load();
    for (int frame = 0; frame < 5; ++frame) runner.Tick();
    const Engine::Camera* menu = Engine::Camera::Drawing(runner.GetScene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetGameObject().Name(), "MainCamera");

    runner.StartRun();
    runner.Tick();
    const Engine::Camera* run = Engine::Camera::Drawing(runner.GetScene());
    ASSERT_NE(run, nullptr);
    const auto* mover = runner.GetScene().FindAll<Cameras::TrackingCameraMover>().front();
    ASSERT_NE(run->GetGameObject().Parent(), nullptr);
    EXPECT_EQ(run->GetGameObject().Parent(), &mover->GetGameObject());
}

}  // namespace
