// Bodies: impulses and forces, the kinematic switch, world-space motion and which body a collider belongs to.
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using EnginePhysicsBody = PhysicsScene;

TEST_F(EnginePhysicsBody, ImpulseAddsImpulseOverMassAndTheBodyCoasts) {
    GameObject& object = Object("body", {0, 0, 0});
    Rigidbody& body = AddBody(object);
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    body.SetMass(2.0f);
    body.AddForce({0, 0, 10}, ForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), glm::vec3(0, 0, 5));

    Steps(10);
    EXPECT_NEAR(Z(object), 1.0f, 1e-5f);
    EXPECT_EQ(body.Velocity(), glm::vec3(0, 0, 5));  // no drag, no gravity

    body.SetMass(0.0f);
    body.SetMass(-1.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 2.0f);
}

TEST_F(EnginePhysicsBody, ForceModesScaleByMassAndStep) {
    struct Case {
        ForceMode mode;
        glm::vec3 velocityAtOnce;
        glm::vec3 velocityAfterStep;
    };
    // Mass 2, force (0, 0, 100), step 0.02.
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 0}, {0, 0, 1}},
        {ForceMode::Acceleration, {0, 0, 0}, {0, 0, 2}},
        {ForceMode::Impulse, {0, 0, 50}, {0, 0, 50}},
        {ForceMode::VelocityChange, {0, 0, 100}, {0, 0, 100}},
    };
    for (const Case& c : cases) {
        Rigidbody& body = AddBody(Object("body", {0, 0, 0}));
        body.SetMass(2.0f);
        body.AddForce({0, 0, 100}, c.mode);
        EXPECT_EQ(body.Velocity(), c.velocityAtOnce) << static_cast<int>(c.mode);
        Steps(1);
        EXPECT_NEAR(body.Velocity().z, c.velocityAfterStep.z, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);  // a force acts for one step only
        EXPECT_NEAR(body.Velocity().z, c.velocityAfterStep.z, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(EnginePhysicsBody, KinematicSwitchClearsVelocityAndOnlyTheTransformMovesIt) {
    GameObject& object = Object("body", {0, 0, 0});
    Rigidbody& body = AddBody(object, {0, 0, 5});
    body.SetIsKinematic(true);
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    body.AddForce({0, 0, 3}, ForceMode::Impulse);
    body.SetVelocity({1, 0, 0});
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    Steps(3);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0));

    object.GetTransform().SetPosition({0, 0, 2});
    Steps(1);
    EXPECT_EQ(object.GetTransform().Position(), glm::vec3(0, 0, 2));

    // The body driver's stop-then-impulse: switching kinematic on and off, then one impulse, leaves exactly
    // one impulse worth of velocity however often it is done.
    for (int i = 0; i < 2; ++i) {
        body.SetIsKinematic(true);
        body.SetIsKinematic(false);
        body.AddForce({0, 0, 7}, ForceMode::Impulse);
    }
    EXPECT_EQ(body.Velocity(), glm::vec3(0, 0, 7));
}

TEST_F(EnginePhysicsBody, MovePositionCarriesAKinematicBodyInTheNextStep) {
    GameObject& object = Object("body", {0, 0, 0});
    Rigidbody& body = AddBody(object);
    body.SetIsKinematic(true);
    body.MovePosition({0, 0, 3});
    EXPECT_EQ(Z(object), 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(Z(object), 3.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(Z(object), 3.0f);
}

TEST_F(EnginePhysicsBody, BodiesMoveInWorldSpaceEachOnItsOwn) {
    // A figure: a root body and piece bodies below it, all given the same velocity. Each moves by its own
    // velocity in world space; a piece does not also ride along with its parent.
    GameObject& root = Object("root", {0, 0, 0});
    AddBody(root, {0, 0, 10});
    GameObject& piece = Object("piece", {1, 0, 0}, &root);
    AddBody(piece, {0, 0, 10});
    GameObject& still = Object("still", {-1, 0, 0}, &root);
    AddBody(still);
    GameObject& carried = Object("carried", {0, 1, 0}, &root);  // no body: rides with the root

    Steps(5);
    EXPECT_NEAR(Z(root), 1.0f, 1e-5f);
    EXPECT_NEAR(Z(piece), 1.0f, 1e-5f);
    EXPECT_NEAR(piece.GetTransform().LocalPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(Z(still), 0.0f, 1e-5f);
    EXPECT_NEAR(Z(carried), 1.0f, 1e-5f);
}

TEST_F(EnginePhysicsBody, ABodyMovedBelowAnotherBetweenStepsStillMovesOnlyByItsOwnVelocity) {
    // The piece's body comes first, so only its new depth can put the root's write before its own.
    GameObject& piece = Object("piece", {1, 0, 0});
    AddBody(piece, {0, 0, 10});
    GameObject& root = Object("root", {0, 0, 0});
    AddBody(root, {0, 0, 10});
    Steps(1);
    piece.SetParent(&root);
    Steps(4);
    EXPECT_NEAR(Z(root), 1.0f, 1e-5f);
    EXPECT_NEAR(Z(piece), 1.0f, 1e-5f);

    // And back out from under it.
    piece.SetParent(nullptr);
    Steps(5);
    EXPECT_NEAR(Z(root), 2.0f, 1e-5f);
    EXPECT_NEAR(Z(piece), 2.0f, 1e-5f);
}

TEST_F(EnginePhysicsBody, AngularVelocityTurnsTheBodyAboutItsOrigin) {
    GameObject& object = Object("spinner", {0, 0, 4});
    Rigidbody& body = AddBody(object);
    GameObject& piece = Object("piece", {1, 0, 4}, &object);
    AddBody(piece);
    body.SetAngularVelocity({0, glm::pi<float>(), 0});  // half a turn per second

    Steps(50);
    const glm::vec3 forward = object.GetTransform().Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
    EXPECT_NEAR(Z(object), 4.0f, 1e-5f);
    // The piece below, a body of its own without spin, keeps its world pose.
    EXPECT_NEAR(piece.GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(piece.GetTransform().Forward().z, 1.0f, 1e-4f);

    body.SetIsKinematic(true);
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0));
}

TEST_F(EnginePhysicsBody, ACollidersBodyIsTheNearestEnabledBodyAtOrAboveIt) {
    GameObject& root = Object("root", {0, 0, 0});
    Rigidbody& rootBody = AddBody(root);
    GameObject& shard = Object("shard", {0, 0, 0}, &root);
    BoxCollider& shardBox = AddBox(shard, {1, 1, 1});
    GameObject& loose = Object("loose", {0, 0, 0}, &root);
    Rigidbody& looseBody = AddBody(loose);
    GameObject& looseChild = Object("looseChild", {0, 0, 0}, &loose);
    BoxCollider& looseBox = AddBox(looseChild, {1, 1, 1});
    GameObject& other = Object("other", {0, 0, 0});
    BoxCollider& otherBox = AddBox(other, {1, 1, 1});

    EXPECT_EQ(shardBox.AttachedRigidbody(), &rootBody);
    EXPECT_EQ(looseBox.AttachedRigidbody(), &looseBody);
    EXPECT_EQ(otherBox.AttachedRigidbody(), nullptr);

    // Reparenting is noticed without any registration change.
    shard.SetParent(&loose);
    EXPECT_EQ(shardBox.AttachedRigidbody(), &looseBody);
    other.SetParent(&root);
    EXPECT_EQ(otherBox.AttachedRigidbody(), &rootBody);
    // A disabled body no longer counts; the next one up takes over.
    looseBody.SetEnabled(false);
    EXPECT_EQ(looseBox.AttachedRigidbody(), &rootBody);
    looseBody.SetEnabled(true);
    EXPECT_EQ(looseBox.AttachedRigidbody(), &looseBody);
    // A body added later on the collider's own object wins.
    Rigidbody& ownBody = AddBody(other);
    EXPECT_EQ(otherBox.AttachedRigidbody(), &ownBody);
}

TEST_F(EnginePhysicsBody, WorldShapeFollowsPositionRotationAndScale) {
    GameObject& parent = Object("parent", {10, 0, 0});
    parent.GetTransform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0)));
    GameObject& child = Object("child", {0, 0, 0}, &parent);
    child.GetTransform().SetLocalPosition({0, 0, 1});
    child.GetTransform().SetLocalScale({2, 1, 1});
    BoxCollider& box = AddBox(child, {1, 2, 3});
    box.SetCenter({0.5f, 0, 0});
    SphereCollider& sphere = AddSphere(child, 0.5f);

    // Local half extents (1, 1, 1.5) after the scale, turned a quarter about y: x and z swap.
    const Bounds bounds = box.WorldBounds();
    const glm::vec3 center = 0.5f * (bounds.min + bounds.max);
    const glm::vec3 half = 0.5f * (bounds.max - bounds.min);
    EXPECT_NEAR(half.x, 1.5f, 1e-5f);
    EXPECT_NEAR(half.y, 1.0f, 1e-5f);
    EXPECT_NEAR(half.z, 1.0f, 1e-5f);
    // Local (0, 0, 1) plus the scaled centre (1, 0, 0), turned: world offset (1, 0, -1).
    EXPECT_NEAR(center.x, 11.0f, 1e-5f);
    EXPECT_NEAR(center.z, -1.0f, 1e-5f);
    // A sphere takes the largest scale.
    EXPECT_NEAR(sphere.ComputeWorldShape().radius, 1.0f, 1e-6f);
}

TEST_F(EnginePhysicsBody, TheScenesFixedStepDrivesPhysicsAfterFixedUpdate) {
    // A component that speeds its body up in FixedUpdate: the step that follows uses the new velocity.
    struct Pusher : Component {
        void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce({0, 0, 1}, ForceMode::VelocityChange); }
    };
    GameObject& object = Object("body", {0, 0, 0});
    AddBody(object);
    object.AddComponent<Pusher>();
    scene.Tick(0.02f);  // Start, then one fixed step
    EXPECT_NEAR(Z(object), 0.02f, 1e-6f);
    scene.Tick(0.02f);
    EXPECT_NEAR(Z(object), 0.06f, 1e-6f);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
