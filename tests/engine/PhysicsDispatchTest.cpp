// Callbacks that change the world while contacts are being reported.
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ObjectTemplate.h"
#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Changes the scene from inside contact callbacks and checks which reports still arrive in that
// step and the next. The constructor sets up a body that travels from 3 to 7 in one step, through
// triggers at 5 and 6. A test hangs its change on the log's onEnter or onCollision before
// stepping, then compares lines. Since both triggers fall within one step, a change made on
// entering first acts while second is still to be reported.
class EnginePhysicsDispatch : public PhysicsScene {
protected:
    // Two thin triggers ahead and a fast continuous body that crosses both in its first step.
    EnginePhysicsDispatch()
        : first(Panel("first", 5.0f, 0.1f, true)),
          second(Panel("second", 6.0f, 0.1f, true)),
          mover(Object("mover", {0, 0, 3})) {
        AddBox(mover, {0.5f, 0.5f, 0.5f});
        body = &AddBody(mover, {0, 0, 200}, CollisionDetectionMode::Continuous);
        log = &Log(mover);
    }

    // Members are initialised in the order declared here, so the triggers are made before the
    // mover.
    GameObject& first;
    GameObject& second;
    GameObject& mover;
    Rigidbody* body = nullptr;
    ContactLog* log = nullptr;
};

TEST_F(EnginePhysicsDispatch, DisablingATriggerAheadDropsItsEnter) {
    log->onEnter = [&](Collider& other) {
        if (other.Name() == "first") second.GetComponent<BoxCollider>()->SetEnabled(false);
    };
    // The second step shows that the dropped enter does not turn up late.
    Steps(2);
    EXPECT_THAT(lines, ElementsAre("mover enter first", "mover exit first"));
}

TEST_F(EnginePhysicsDispatch, DisablingItsOwnColliderOnEnterExitsOnceAndMeetsNothingMore) {
    // The exit from first must still come, and just once, although the collider is already
    // disabled by then.
    log->onEnter = [&](Collider&) { mover.GetComponent<BoxCollider>()->SetEnabled(false); };
    Steps(2);
    EXPECT_THAT(lines, ElementsAre("mover enter first", "mover exit first"));
}

TEST_F(EnginePhysicsDispatch, DestroyingBothSidesIsDeferredToTheEndOfTheFrame) {
    Log(first);
    log->onEnter = [&](Collider& other) {
        if (other.Name() != "first") return;
        scene.Destroy(other.GetGameObject());
        scene.Destroy(mover);
    };
    // A whole frame rather than Steps, since the destruction waits for the frame's end.
    scene.Tick(0.02f);
    // Both objects still heard the rest of the step; then they went, without further reports.
    EXPECT_THAT(lines, ElementsAre("first enter mover", "mover enter first", "first exit mover", "mover exit first",
                                   "mover enter second", "mover exit second"));
    // Looked up by name, because the references to destroyed objects must not be used any more.
    EXPECT_EQ(scene.Find("mover"), nullptr);
    EXPECT_EQ(scene.Find("first"), nullptr);
    // Only the collider of second is left.
    EXPECT_EQ(World().ColliderCount(), 1u);
    scene.Tick(0.02f);
    EXPECT_EQ(lines.size(), 6u);
}

TEST_F(EnginePhysicsDispatch, ABodyMadeInACallbackTakesPartFromTheNextStep) {
    const ObjectTemplate spawnTemplate("spawn", [] {
        auto root = std::make_unique<GameObject>("spawn");
        root->AddComponent<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        // Kinematic, so the spawned boxes stay at 6, inside second, though they overlap one
        // another.
        root->AddComponent<Rigidbody>().SetIsKinematic(true);
        return root;
    });
    Log(second);
    log->onEnter = [&](Collider& other) {
        if (other.Name() == "first")
            for (int i = 0; i < 20; ++i) scene.Instantiate(spawnTemplate, nullptr, {0, 0, 6});
    };
    Steps(1);
    // No spawn appears here, although all twenty were placed inside second before its own enter
    // was reported.
    EXPECT_THAT(lines, ElementsAre("mover enter first", "mover exit first", "second enter mover", "mover enter second",
                                   "second exit mover", "mover exit second"));
    lines.clear();
    Steps(1);
    // One enter for each spawn. The mover adds nothing, having left second in the step before.
    EXPECT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), "second enter spawn");
}

TEST_F(EnginePhysicsDispatch, MakingTheBodyKinematicInACallbackStopsItWhereItIs) {
    log->onEnter = [&](Collider&) { body->SetIsKinematic(true); };
    Steps(1);
    // Read after the step, so the test fixes that the body stays put from then on, not where along
    // its path it stopped.
    const float z = Z(mover);
    Steps(3);
    EXPECT_EQ(body->Velocity(), glm::vec3(0));
    EXPECT_FLOAT_EQ(Z(mover), z);
}

TEST_F(EnginePhysicsDispatch, ATriggerThatMovesItselfToALayerOutOfReachExitsNextStep) {
    // A wall volume that fires once: after its callback it moves to a layer that no longer meets the body.
    World().SetLayerCollision(7, 0, false);
    // The constructor's speed of 200 would carry the body out of first, and the exit would then
    // prove nothing about layers.
    body->SetVelocity({0, 0, 0});
    mover.GetTransform().SetPosition({0, 0, 5});
    log->onEnter = [&](Collider& other) { other.GetGameObject().SetLayer(7); };
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover enter first"));
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover enter first", "mover exit first"));
    // The shapes still overlap, yet neither another exit nor a new enter may follow.
    Steps(2);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(EnginePhysicsDispatch, DeactivatingTheOtherSideOfACollisionSilencesIt) {
    GameObject& wall = Panel("wall", 5.5f);
    Log(wall);
    // Out of the way, so that the wall at 5.5 is the first thing the body meets.
    first.SetActive(false);
    log->onCollision = [&](const Collision& collision) { collision.GetGameObject().SetActive(false); };
    Steps(1);
    // The mover hears the hit first and deactivates the wall, so the wall's own line is never
    // written. Checked before the body flies on into second, which would add lines.
    EXPECT_THAT(lines, ElementsAre("mover hit wall"));
    // The wall is gone from the world: the body flies on.
    body->SetVelocity({0, 0, 10});
    // Ten steps at 10 add 2 units. With the wall still there the centre could not get past 5.45 -
    // 0.25 = 5.2.
    Steps(10);
    EXPECT_GT(Z(mover), 6.0f);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
