// Trigger pairs: who hears enter and exit, once each, and what ends a pair.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Moves a small box in and out of a static trigger volume and checks the enter and exit lines
// logged on both sides. The constructor builds both objects without a body, and a pair needs a
// body on one side, so the tests add one first, mostly a kinematic one placed through its
// transform. Many then call EnterVolume, which leaves the pair inside with an empty log, and
// change one thing. Changes of position or layer show at the next step, while disabling the
// collider or deactivating the object is reported within the call.
class EnginePhysicsTrigger : public PhysicsScene {
protected:
    // A trigger volume 1 unit deep at z = 1 and a small body 0.5 across at the origin.
    EnginePhysicsTrigger() : volume(Object("volume", {0, 0, 1})), mover(Object("mover", {0, 0, 0})) {
        AddBox(volume, {2, 2, 1}, true);
        Log(volume);
        AddBox(mover, {0.5f, 0.5f, 0.5f});
        Log(mover);
    }
    // Puts the mover inside the volume and lets one step find it.
    void EnterVolume() {
        mover.GetTransform().SetPosition({0, 0, 1});
        Steps(1);
        lines.clear();
    }

    GameObject& volume;
    GameObject& mover;
};

TEST_F(EnginePhysicsTrigger, ABodyEntersOnceWhileInsideAndExitsOnceWhenApart) {
    // 10 units a second is 0.2 units for each step of 0.02 seconds.
    AddBody(mover, {0, 0, 10});
    Steps(1);  // z = 0.2: its front (0.45) is short of the volume (0.5)
    EXPECT_THAT(lines, IsEmpty());
    Steps(1);  // z = 0.4
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
    lines.clear();
    Steps(6);  // up to z = 1.6, its back (1.35) still inside
    EXPECT_THAT(lines, IsEmpty());
    Steps(1);  // z = 1.8: out
    EXPECT_THAT(lines, ElementsAre("volume exit mover", "mover exit volume"));
    lines.clear();
    Steps(5);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(EnginePhysicsTrigger, DisabledComponentsStillHearContacts) {
    AddBody(mover).SetIsKinematic(true);
    // Switches off the logging component, not the collider, so the pair itself goes on as before.
    mover.GetComponent<ContactLog>()->SetEnabled(false);
    EnterVolume();
    mover.GetTransform().SetPosition({0, 0, 5});
    Steps(1);
    EXPECT_THAT(lines, UnorderedElementsAre("volume exit mover", "mover exit volume"));
}

TEST_F(EnginePhysicsTrigger, PairsWithoutABodyNeverReport) {
    mover.GetTransform().SetPosition({0, 0, 1});
    Steps(3);
    EXPECT_THAT(lines, IsEmpty());
    // A kinematic body counts: put there by its transform, it enters.
    AddBody(mover).SetIsKinematic(true);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
}

TEST_F(EnginePhysicsTrigger, TwoTriggersMeetWhenOneHasABody) {
    // Both sides are triggers now; the body on the mover is enough for them to pair.
    mover.GetComponent<BoxCollider>()->SetIsTrigger(true);
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    mover.GetTransform().SetPosition({0, 0, 5});
    Steps(1);
    EXPECT_THAT(lines, UnorderedElementsAre("volume exit mover", "mover exit volume"));
}

TEST_F(EnginePhysicsTrigger, CallbacksReachTheBodysObjectWhenTheColliderIsBelowIt) {
    // A figure-like compound: the root has the body, the piece below has the collider.
    GameObject& root = Object("root", {0, 0, 1});
    AddBody(root).SetIsKinematic(true);
    Log(root);
    GameObject& piece = Object("piece", {0, 0, 1}, &root);
    AddBox(piece, {0.2f, 0.2f, 0.2f});
    Log(piece);
    // The mover stays at the origin, outside the volume and without a body, so the lines come from
    // the piece alone. The volume hears the collider's name once, and the root hears the contact
    // after the piece.
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter piece", "piece enter volume", "root enter volume"));
}

TEST_F(EnginePhysicsTrigger, TheLayerMatrixDecidesWhichLayersMeet) {
    PhysicsWorld& world = World();
    EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 4));
    world.SetLayerCollision(3, 4, false);
    EXPECT_TRUE(world.GetIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(world.GetIgnoreLayerCollision(4, 3));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
    // A layer outside the matrix is reported as ignored.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(3, 40));  // no such layer

    volume.SetLayer(3);
    mover.SetLayer(4);
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    // An enter during EnterVolume would have been cleared unseen, but then the pair would already
    // be inside and the enter expected further down would not come.
    Steps(2);
    EXPECT_THAT(lines, IsEmpty());
    // The layers are given in the other order than above: the matrix is symmetric, so this undoes
    // the earlier call.
    world.SetLayerCollision(4, 3, true);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
}

TEST_F(EnginePhysicsTrigger, MovingToALayerThatNoLongerMeetsExitsAndBackEntersAgain) {
    World().SetLayerCollision(7, 0, false);
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    // The volume does not move. The layer alone ends the pair, and setting it back starts a new
    // one while the boxes still overlap.
    volume.SetLayer(7);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume exit mover", "mover exit volume"));
    lines.clear();
    Steps(2);
    EXPECT_THAT(lines, IsEmpty());
    volume.SetLayer(0);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
}

TEST_F(EnginePhysicsTrigger, DisablingAColliderInsideExitsAtOnceAndEnablingEntersAgain) {
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    BoxCollider& box = *mover.GetComponent<BoxCollider>();
    // No step runs between this call and the check, so the exits have to be sent from within it.
    box.SetEnabled(false);
    EXPECT_THAT(lines, ElementsAre("volume exit mover", "mover exit volume"));
    lines.clear();
    Steps(2);
    EXPECT_THAT(lines, IsEmpty());
    box.SetEnabled(true);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
}

TEST_F(EnginePhysicsTrigger, DeactivatingAnObjectTellsOnlyTheOtherSide) {
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    // Unlike a disabled component, a component on an inactive object hears nothing, so the mover's
    // own exit line is missing.
    mover.SetActive(false);
    EXPECT_THAT(lines, ElementsAre("volume exit mover"));
    lines.clear();
    mover.SetActive(true);
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("volume enter mover", "mover enter volume"));
}

TEST_F(EnginePhysicsTrigger, ADestroyedColliderExitsWhileItIsStillThere) {
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    ContactLog& volumeLog = *volume.GetComponent<ContactLog>();
    std::string seen;
    // Runs inside the exit callback and records whether the collider can still be used there. The
    // bool is written as a number, so a live one gives "mover 1".
    volumeLog.onExit = [&](Collider& other) { seen = other.Name() + " " + std::to_string(other.IsAlive()); };
    scene.Destroy(mover);
    Steps(1);  // still there until the end of the frame
    EXPECT_THAT(lines, IsEmpty());
    scene.Tick(0.001f);  // no fixed step; the destroy at the end of the frame
    EXPECT_THAT(lines, ElementsAre("volume exit mover"));
    EXPECT_EQ(seen, "mover 1");
    // The volume's collider is the one that remains.
    EXPECT_EQ(World().ColliderCount(), 1u);
    Steps(2);
    // The steps after the destroy must not report the exit a second time.
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(EnginePhysicsTrigger, ReloadingWithPairsInsideLeavesAnEmptyWorld) {
    AddBody(mover).SetIsKinematic(true);
    EnterVolume();
    scene.RequestReload();
    // The objects built by the fixture are gone after this tick, so volume and mover must not be
    // used past it.
    scene.Tick(0.001f);
    EXPECT_EQ(World().ColliderCount(), 0u);
    EXPECT_EQ(World().BodyCount(), 0u);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
