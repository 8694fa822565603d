// The static colliders kept between steps: every change that moves, resizes, re-layers, adds or removes one
// is seen by the next step, and steps where none changes keep them as they are.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A static trigger volume below a rig at the origin, and a kinematic probe body at (5, 0, 0) that logs.
class EnginePhysicsStaticCache : public PhysicsScene {
public:
    // For the changes of the tables below.
    using PhysicsScene::AddBody;
    using PhysicsScene::AddBox;
    using PhysicsScene::Object;
    using PhysicsScene::scene;
    using PhysicsScene::Steps;
    using PhysicsScene::World;

    // Layer 3 does not meet the probe's layer 0.
    void Build(const glm::vec3& volumeLocal, int volumeLayer = 0) {
        // The tables call Build once per row on the same world, and some rows change the layer
        // matrix, so each build starts from a fresh one.
        World().ResetLayerCollisions();
        World().SetLayerCollision(3, 0, false);
        rig = &Object("rig", {0, 0, 0});
        // Object places by world position. The rig stands at the origin, so the world position
        // given here is also the local one.
        volume = &Object("volume", volumeLocal, rig);
        volume->SetLayer(volumeLayer);
        // At local (0, 0, 5) the volume spans x -1 to 1 and z 4.5 to 5.5, clear of the probe at x
        // 4.75 to 5.25 and z -0.25 to 0.25.
        volumeBox = &AddBox(*volume, {2, 2, 1}, true);
        probe = &Object("probe", {5, 0, 0});
        AddBox(*probe, {0.5f, 0.5f, 0.5f});
        // Trigger pairs need a body on one side. A kinematic one without velocity stays put, so a
        // new line comes from the change to the volume.
        AddBody(*probe).SetIsKinematic(true);
        Log(*probe);
        // Lets the world take in the static volume before a test changes it. If the volume starts
        // over the probe on a layer that meets it, the enter is logged here.
        Steps(2);
    }

    // Build points these at new objects each time; the ones from the previous row have been
    // destroyed by then.
    GameObject* rig = nullptr;
    GameObject* volume = nullptr;
    BoxCollider* volumeBox = nullptr;
    GameObject* probe = nullptr;
};

// One table row: where the volume starts, what is done to it, and its starting layer, which rows
// leave out when it is 0.
struct Change {
    const char* name;
    glm::vec3 volumeLocal;
    std::function<void(EnginePhysicsStaticCache&)> apply;
    int volumeLayer = 0;
};

TEST_F(EnginePhysicsStaticCache, StepsWithoutChangesKeepTheStaticCollidersAsTheyAre) {
    Build({0, 0, 5});
    // Taken after the steps in Build, so the first gathering of the volume is not counted.
    const auto rebuilds = World().StaticRebuildCount();
    probe->GetComponent<Rigidbody>()->SetIsKinematic(false);
    probe->GetComponent<Rigidbody>()->SetVelocity({0, 0, 1});
    Steps(10);  // a moving body, a static collider that stays put
    EXPECT_EQ(World().StaticRebuildCount(), rebuilds);
    // A write that leaves the pose as it was must not count as a change, or objects that set their
    // position each frame would force a rebuild each time.
    rig->GetTransform().SetPosition({0, 0, 0});  // written with the value it has
    Steps(1);
    EXPECT_EQ(World().StaticRebuildCount(), rebuilds);
}

// Each change brings the volume onto the probe: the next step must see it there.
TEST_F(EnginePhysicsStaticCache, EveryChangeThatBringsAStaticColliderOverABodyIsSeenByTheNextStep) {
    // The rows bring the volume to the probe at (5, 0, 0) in different ways. Turning the parent by
    // 90 degrees about y, for example, takes the local (0, 0, 5) to (5, 0, 0).
    const Change changes[] = {
        {"parent moved",
         {0, 0, 5},
         [](auto& t) {
             t.rig->GetTransform().SetPosition({5, 0, -5});
         }},
        {"parent turned",
         {0, 0, 5},
         [](auto& t) { t.rig->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); }},
        {"parent scaled",
         {2.5f, 0, 0},
         [](auto& t) {
             // Doubling x moves the centre from 2.5 to 5 and widens the box from 2 to 4, so it
             // spans x 3 to 7 instead of 1.5 to 3.5.
             t.rig->GetTransform().SetLocalScale({2, 1, 1});
         }},
        {"grandparent moved",
         {0, 0, 5},
         [](auto& t) {
             GameObject& top = t.scene.CreateObject("top");
             t.rig->SetParent(&top);
             // This step sees the volume under its new grandparent before that one moves, so the
             // move itself has to be noticed two levels up.
             t.Steps(1);
             top.GetTransform().SetPosition({5, 0, -5});
         }},
        {"moved to another parent",
         {0, 0, 5},
         [](auto& t) {
             GameObject& other = t.Object("other", {5, 0, -5});
             // With false the local position (0, 0, 5) is kept, which under the new parent at (5,
             // 0, -5) gives (5, 0, 0). Keeping the world position would leave the volume away from
             // the probe.
             t.volume->SetParent(&other, false);
         }},
        {"taken off a body",
         {0, 0, 5},
         [](auto& t) {
             t.AddBody(*t.rig);
             // For this step the volume belongs to the rig's body. Taking it out from under the
             // rig makes it static again, and it must then be found at its new place.
             t.Steps(1);
             t.volume->SetParent(nullptr);
             t.volume->GetTransform().SetPosition({5, 0, 0});
         }},
        {"own local position",
         {0, 0, 5},
         [](auto& t) {
             t.volume->GetTransform().SetLocalPosition({5, 0, 0});
         }},
        {"resized",
         {0, 0, 5},
         [](auto& t) {
             // Half of 20 reaches from x -10 to 10 and z -5 to 15, over the probe without moving
             // the centre.
             t.volumeBox->SetSize({20, 20, 20});
         }},
        {"re-enabled after moving while disabled",
         {0, 0, 5},
         [](auto& t) {
             t.volumeBox->SetEnabled(false);
             // A step with the collider disabled, so that enabling it later has to pick up the
             // position written in between.
             t.Steps(1);
             t.volume->GetTransform().SetLocalPosition({5, 0, 0});
             t.volumeBox->SetEnabled(true);
         }},
        {"a new one added mid-run",
         {0, 0, 5},
         [](auto& t) {
             // Named like the first volume so that the expected line is the same for all rows.
             GameObject& added = t.Object("volume", {5, 0, 0});
             t.AddBox(added, {2, 2, 1}, true);
         }},
        {"a layer that meets it again", {5, 0, 0}, [](auto& t) { t.World().SetLayerCollision(3, 0, true); }, 3},
        {"moved to a layer that meets it", {5, 0, 0}, [](auto& t) { t.volume->SetLayer(0); }, 3},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Cleared before Build, not after it, so an enter logged too early during the build still
        // fails the check below.
        lines.clear();
        Build(change.volumeLocal, change.volumeLayer);
        Steps(1);
        EXPECT_THAT(lines, IsEmpty());
        change.apply(*this);
        Steps(1);
        EXPECT_THAT(lines, ElementsAre("probe enter volume"));
        for (const auto& root : scene.RootObjects()) scene.Destroy(*root);
        // Destroy takes effect at the end of the frame, so this tick removes the row's objects
        // before the next row builds its own.
        scene.Tick(0.0f);
    }
}

// Starting with the volume over the probe, each change takes it away: the pair exits.
TEST_F(EnginePhysicsStaticCache, EveryChangeThatTakesAStaticColliderAwayEndsItsPairs) {
    const Change changes[] = {
        {"parent moved",
         {5, 0, 0},
         [](auto& t) {
             // The volume keeps its local (5, 0, 0) and ends at (5, 0, 5), its near side at z =
             // 4.5.
             t.rig->GetTransform().SetPosition({0, 0, 5});
         }},
        {"collider disabled", {5, 0, 0}, [](auto& t) { t.volumeBox->SetEnabled(false); }},
        {"parent deactivated", {5, 0, 0}, [](auto& t) { t.rig->SetActive(false); }},
        {"destroyed",
         {5, 0, 0},
         [](auto& t) {
             t.scene.Destroy(*t.volume);
             // The destroy happens in this tick, ahead of the step that follows; the two together
             // must give one exit, not two.
             t.scene.Tick(0.0f);
         }},
        {"moved to a layer out of reach", {5, 0, 0}, [](auto& t) { t.volume->SetLayer(3); }},
        {"layer matrix changed", {5, 0, 0}, [](auto& t) { t.World().SetLayerCollision(0, 0, false); }},
        {"made solid", {5, 0, 0}, [](auto& t) { t.volumeBox->SetIsTrigger(false); }},
        {"moved under a moving body",
         {5, 0, 0},
         [](auto& t) {
             GameObject& carrier = t.Object("carrier", {0, 0, 0});
             // 200 units a second is 4 units in one step, which lifts the volume from y -1 to 1 up
             // to y 3 to 5, clear of the probe.
             t.AddBody(carrier, {0, 200, 0});
             t.volume->SetParent(&carrier);
         }},
        {"a body added above it carries it away",
         {5, 0, 0},
         [](auto& t) {
             // The volume was static until now. It has to become part of the rig's body and move
             // with it in the same step.
             t.AddBody(*t.rig, {0, 200, 0});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Build(change.volumeLocal);
        // Drops the enter from Build. The step after it shows that a pair that stays inside logs
        // nothing more.
        lines.clear();
        Steps(1);
        EXPECT_THAT(lines, IsEmpty());
        change.apply(*this);
        Steps(1);
        EXPECT_THAT(lines, ElementsAre("probe exit volume"));
        lines.clear();
        for (const auto& root : scene.RootObjects()) scene.Destroy(*root);
        scene.Tick(0.0f);
    }
}

// The shapes of colliders on a body keep what they take from its rotation and scale while those stand: every
// change to the piece, its size or centre, or the body's pose is still seen by the next step.
TEST_F(EnginePhysicsStaticCache, EveryChangeToAColliderOnABodyIsSeenByTheNextStep) {
    struct BodyChange {
        const char* name;
        std::function<void(GameObject& body, GameObject& piece, BoxCollider& box)> apply;
    };
    // The volume covers x -1 to 1 and z -0.5 to 0.5, and each row brings the piece from (5, 0, 5)
    // onto it. Turning the body by -90 degrees, for example, takes the piece's offset from (0, 0,
    // 5) to (-5, 0, 0), which puts it at the origin.
    const BodyChange changes[] = {
        {"body moved",
         [](GameObject& body, GameObject&, BoxCollider&) {
             body.GetTransform().SetPosition({0, 0, -5});
         }},
        {"body turned",
         [](GameObject& body, GameObject&, BoxCollider&) {
             body.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
         }},
        {"piece moved",
         [](GameObject&, GameObject& piece, BoxCollider&) {
             piece.GetTransform().SetLocalPosition({-5, 0, 0});
         }},
        {"piece scaled",
         [](GameObject&, GameObject& piece, BoxCollider&) {
             // 0.5 times 22 is 11, so the piece reaches 5.5 to each side, from -0.5 to 10.5 in x
             // and z, and covers a corner of the volume. The resized row gets the same extent from
             // the size alone.
             piece.GetTransform().SetLocalScale({22, 1, 22});
         }},
        {"resized",
         [](GameObject&, GameObject&, BoxCollider& box) {
             box.SetSize({11, 1, 11});
         }},
        {"recentred",
         [](GameObject&, GameObject&, BoxCollider& box) {
             box.SetCenter({-5, 0, -5});
         }},
        {"re-enabled after moving while disabled",
         [this](GameObject&, GameObject& piece, BoxCollider& box) {
             box.SetEnabled(false);
             Steps(1);
             piece.GetTransform().SetLocalPosition({-5, 0, 0});
             box.SetEnabled(true);
         }},
    };
    for (const BodyChange& change : changes) {
        SCOPED_TRACE(change.name);
        lines.clear();
        World().ResetLayerCollisions();
        GameObject& volume = Object("volume", {0, 0, 0});
        AddBox(volume, {2, 2, 1}, true);
        // The body's piece starts at (5, 0, 5), clear of the volume, and the body keeps moving a little.
        GameObject& body = Object("probe", {5, 0, 0});
        GameObject& piece = scene.CreateObject("piece", &body);
        // Object would set a world position; the piece needs its offset from the body.
        piece.GetTransform().SetLocalPosition({0, 0, 5});
        BoxCollider& box = AddBox(piece, {0.5f, 0.5f, 0.5f});
        // The body's position changes with each step while its rotation and scale stand, so the
        // kept parts of the shape are in use when the change comes.
        AddBody(body, {0, 0.01f, 0});
        // The log sits on the body's object, so the line names the probe although the collider is
        // on the piece.
        Log(body);
        Steps(2);
        EXPECT_THAT(lines, IsEmpty());
        change.apply(body, piece, box);
        Steps(1);
        EXPECT_THAT(lines, ElementsAre("probe enter volume"));
        for (const auto& root : scene.RootObjects()) scene.Destroy(*root);
        scene.Tick(0.0f);
    }
}

}  // namespace
}  // namespace Quillo::Engine::Testing
