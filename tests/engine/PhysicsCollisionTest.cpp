// Solid contacts: the collision report on both sides, push-out, velocity into the contact, once per contact.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class EnginePhysicsCollision : public PhysicsScene {
protected:
    // A wall 0.2 thick whose front face is at z = 0.9, and a box 0.5 across.
    EnginePhysicsCollision() : wall(Panel("wall", 1.0f, 0.2f)), mover(Object("mover", {0, 0, 0})) {
        Log(wall);
        AddBox(mover, {0.5f, 0.5f, 0.5f});
        Log(mover);
    }
    ContactLog& LogOf(GameObject& object) { return *object.GetComponent<ContactLog>(); }

    GameObject& wall;
    GameObject& mover;
};

TEST_F(EnginePhysicsCollision, AMovingBodyStopsAtTheWallAndBothSidesHearIt) {
    Rigidbody& body = AddBody(mover, {0, 0, 10}, CollisionDetectionMode::Continuous);
    Steps(3);
    EXPECT_THAT(lines, IsEmpty());
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover hit wall", "wall hit mover"));

    const Collision& onMover = LogOf(mover).collisions.at(0);
    EXPECT_EQ(onMover.collider, wall.GetComponent<BoxCollider>());
    EXPECT_EQ(onMover.rigidbody, nullptr);
    EXPECT_EQ(&onMover.GetGameObject(), &wall);
    EXPECT_NEAR(onMover.contact.normal.z, -1.0f, 1e-5f);
    EXPECT_NEAR(onMover.contact.point.z, 0.9f, 1e-3f);
    EXPECT_NEAR(onMover.relativeVelocity.z, -10.0f, 1e-4f);
    const Collision& onWall = LogOf(wall).collisions.at(0);
    EXPECT_EQ(onWall.collider, mover.GetComponent<BoxCollider>());
    EXPECT_EQ(onWall.rigidbody, &body);
    EXPECT_NEAR(onWall.contact.normal.z, 1.0f, 1e-5f);
    EXPECT_NEAR(onWall.relativeVelocity.z, 10.0f, 1e-4f);

    // Stopped just short of the face, with no velocity into it.
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    EXPECT_LT(Z(mover) + 0.25f, 0.9f);
    EXPECT_GT(Z(mover) + 0.25f, 0.9f - 0.01f);
}

TEST_F(EnginePhysicsCollision, AContactThatRestsEntersOnceUntilTheBodiesPart) {
    Rigidbody& body = AddBody(mover, {0, 0, 10}, CollisionDetectionMode::Continuous);
    Steps(4);
    lines.clear();
    // Driven into the wall again and again, it stays in contact.
    for (int i = 0; i < 3; ++i) {
        body.SetVelocity({0, 0, 10});
        Steps(2);
    }
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_LT(Z(mover) + 0.25f, 0.9f);
    // Backing off and coming back is a new contact.
    body.SetVelocity({0, 0, -10});
    Steps(2);
    body.SetVelocity({0, 0, 10});
    Steps(3);
    EXPECT_THAT(lines, ElementsAre("mover hit wall", "wall hit mover"));
}

TEST_F(EnginePhysicsCollision, AKnownContactHoldsOverAWiderGapThanANewOneNeeds) {
    // Surfaces 0.005 apart: beyond the touch distance of a new contact, within the offset of a known one.
    const auto placeAtGap = [&](float gap) { mover.GetTransform().SetPosition({0, 0, 0.9f - 0.25f - gap}); };
    AddBody(mover);
    placeAtGap(0.005f);
    Steps(2);
    EXPECT_THAT(lines, IsEmpty()) << "too far apart to begin a contact";

    placeAtGap(0.0005f);
    Steps(1);
    ASSERT_THAT(lines, ElementsAre("mover hit wall", "wall hit mover"));
    lines.clear();
    // Jitter out to the wider gap and back does not make a new contact.
    for (int i = 0; i < 3; ++i) {
        placeAtGap(0.005f);
        Steps(1);
        placeAtGap(0.0005f);
        Steps(1);
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(EnginePhysicsCollision, AnOverlapIsPushedOutAlongTheShallowAxisKeepingTheSlide) {
    mover.GetTransform().SetPosition({0, 0, 0.5f});
    Rigidbody& body = AddBody(mover, {3, 0, 10});  // discrete: lands 0.05 deep in the wall
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover hit wall", "wall hit mover"));
    EXPECT_NEAR(LogOf(mover).collisions.at(0).contact.separation, -0.05f, 1e-4f);
    EXPECT_NEAR(Z(mover), 0.65f - PhysicsWorld::Skin, 1e-4f);
    EXPECT_NEAR(mover.GetTransform().Position().x, 0.06f, 1e-5f);
    EXPECT_NEAR(body.Velocity().x, 3.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-5f);
}

TEST_F(EnginePhysicsCollision, ASweptBodySlidesOnAlongTheWallInTheSameStep) {
    mover.GetTransform().SetPosition({0, 0, 0.5f});
    Rigidbody& body = AddBody(mover, {10, 0, 10}, CollisionDetectionMode::Continuous);
    Steps(1);  // meets the wall three quarters of the way through the step, then slides
    EXPECT_THAT(lines, ElementsAre("mover hit wall", "wall hit mover"));
    EXPECT_NEAR(mover.GetTransform().Position().x, 0.2f, 1e-4f);
    EXPECT_LT(Z(mover) + 0.25f, 0.9f);
    EXPECT_NEAR(body.Velocity().x, 10.0f, 1e-5f);
    EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-5f);
}

TEST_F(EnginePhysicsCollision, ABounceAddedInTheCallbackCarriesTheBodyBack) {
    // What a shard does: reflect a small push about the contact normal and apply it as an impulse.
    Rigidbody& body = AddBody(mover, {0, 0, 10}, CollisionDetectionMode::Continuous);
    LogOf(mover).onCollision = [&](const Collision& collision) {
        const glm::vec3 n = collision.contact.normal;
        const glm::vec3 v{0, 0, 0.5f};
        body.AddForce(v - 2.0f * glm::dot(n, v) * n, ForceMode::Impulse);
    };
    Steps(4);
    EXPECT_NEAR(body.Velocity().z, -0.5f, 1e-5f);
    const float atContact = Z(mover);
    Steps(1);
    EXPECT_NEAR(Z(mover), atContact - 0.01f, 1e-5f);
}

TEST_F(EnginePhysicsCollision, KinematicBodiesPushRestingBodiesButNotStaticOnes) {
    GameObject& resting = Object("resting", {0, 0, -1});
    AddBox(resting, {0.5f, 0.5f, 0.5f});
    AddBody(resting);
    Log(resting);
    AddBody(mover).SetIsKinematic(true);

    // Moved by its transform into the resting body: the resting one makes way.
    mover.GetTransform().SetPosition({0, 0, -0.6f});
    Steps(1);
    EXPECT_THAT(lines, UnorderedElementsAre("mover hit resting", "resting hit mover"));
    EXPECT_NEAR(Z(mover), -0.6f, 1e-6f);
    EXPECT_NEAR(Z(resting), -1.1f - PhysicsWorld::Skin, 1e-4f);
    lines.clear();

    // Into the static wall: neither moves nor hears anything.
    mover.GetTransform().SetPosition({0, 0, 0.8f});
    Steps(1);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_NEAR(Z(mover), 0.8f, 1e-6f);
}

TEST_F(EnginePhysicsCollision, TwoBodiesMeetingShareThePushAndKeepTheirMomentum) {
    Rigidbody& heavy = AddBody(mover, {0, 0, 10});
    heavy.SetMass(3.0f);
    wall.GetTransform().SetPosition({0, 0, 10});  // out of the way
    GameObject& light = Object("light", {0, 0, 1});
    AddBox(light, {0.5f, 0.5f, 0.5f});
    Log(light);
    Rigidbody& lightBody = AddBody(light, {0, 0, -10});

    Steps(2);  // at 0.4 and 0.6 they overlap by 0.3
    EXPECT_THAT(lines, ElementsAre("mover hit light", "light hit mover"));
    EXPECT_NEAR(heavy.Velocity().z, 5.0f, 1e-4f);
    EXPECT_NEAR(lightBody.Velocity().z, 5.0f, 1e-4f);
    // The heavy one gives way a quarter of the overlap, the light one three quarters.
    EXPECT_NEAR(Z(mover), 0.4f - 0.25f * (0.3f + PhysicsWorld::Skin), 1e-4f);
    EXPECT_NEAR(Z(light), 0.6f + 0.75f * (0.3f + PhysicsWorld::Skin), 1e-4f);
}

TEST_F(EnginePhysicsCollision, LayersThatDoNotMeetPassThrough) {
    World().SetLayerCollision(8, 0, false);
    mover.SetLayer(8);
    AddBody(mover, {0, 0, 10}, CollisionDetectionMode::Continuous);
    Steps(20);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_NEAR(Z(mover), 4.0f, 1e-4f);
}

TEST_F(EnginePhysicsCollision, ACompoundBodyStopsAsOneAndEachPieceReports) {
    // A root body with two pieces side by side that overlap each other a little: pieces of one body never
    // meet each other, and both meet the wall in the same step.
    GameObject& root = Object("root", {0, 0, 0});
    Rigidbody& body = AddBody(root, {0, 0, 10}, CollisionDetectionMode::Continuous);
    Log(root);
    GameObject& left = Object("left", {-0.2f, 0, 0}, &root);
    AddBox(left, {0.5f, 0.5f, 0.5f});
    Log(left);
    GameObject& right = Object("right", {0.2f, 0, 0}, &root);
    AddBox(right, {0.5f, 0.5f, 0.5f});
    Log(right);
    mover.SetActive(false);

    Steps(4);
    EXPECT_THAT(lines, ElementsAre("left hit wall", "root hit wall", "wall hit left", "right hit wall", "root hit wall",
                                   "wall hit right"));
    EXPECT_EQ(body.Velocity(), glm::vec3(0));
    EXPECT_NEAR(left.GetTransform().LocalPosition().x, -0.2f, 1e-6f);
    EXPECT_NEAR(right.GetTransform().LocalPosition().x, 0.2f, 1e-6f);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
