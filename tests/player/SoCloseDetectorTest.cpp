// The near-miss detector: the wall's form taken by the player inside its zone fires the wall's near-miss volume.
#include <gtest/gtest.h>

#include "player/WallDetectorsFixture.h"

namespace {

using namespace QuilloTest;
using Quillo::Forms::InternalForms;

// Checks when a switch of form counts as a near miss. The wall asks for a Cone and the player
// starts as a Cube, so one press can take the wall's form. Tests place the detector inside or
// outside the wall's zone, spawn a form as player or as game, and count how often the wall's
// near-miss volume fires.
struct SoCloseDetectorTest : WallDetectorsFixture {
    Quillo::Walls::Wall* wall = nullptr;
    int nearMisses = 0;

    SoCloseDetectorTest() {
        wall = &AddWall(20.0f, InternalForms::Cone);
        wall->SoCloseWallTriggerCollider()->OnTriggered.Subscribe([this](Quillo::Walls::Wall& fired) {
            EXPECT_EQ(&fired, wall);
            ++nearMisses;
        });
        Spawn(InternalForms::Cube);
    }
    void EnterZone() { PlaceAt(*soCloseDetector, {0.0f, 0.0f, 20.0f + SoCloseZ}); }
    // Sent as a player request, so the form the figure already has is ignored.
    void Press(InternalForms form) { spawner->SpawnFigure(form, true); }
};

TEST_F(SoCloseDetectorTest, EachSwitchToTheWallsFormInsideTheZoneFiresOnce) {
    EnterZone();
    // Stops the test here if the zone was not entered, since the counts below would then mean
    // nothing.
    ASSERT_EQ(soCloseDetector->CollidedWall(), wall);
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 1);
    Press(InternalForms::Torus);
    EXPECT_EQ(nearMisses, 1) << "another form is no near miss";
    // Going through Torus first makes Cone a real change again, so the same stay in the zone can
    // count twice.
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 2);
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 2) << "pressing the form the figure has changes nothing";
}

TEST_F(SoCloseDetectorTest, GameSpawnsAndSwitchesOutsideAnyZoneNeverCount) {
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 0) << "outside any zone";
    // Back to Cube before entering, or the Cone below would be no change of form. What is left to
    // tell it from a near miss is that the game asked for it.
    Spawn(InternalForms::Cube);
    EnterZone();
    spawner->SpawnFigure(InternalForms::Cone, false);
    EXPECT_EQ(nearMisses, 0) << "the game's own spawn";
}

TEST_F(SoCloseDetectorTest, LeavingTheZoneClearsItAndMovesTheVolumeToTheCollidedLayer) {
    EnterZone();
    // Two units back along z is enough to be out of the zone.
    PlaceAt(*soCloseDetector, {0.0f, 0.0f, 20.0f + SoCloseZ - 2.0f});
    EXPECT_EQ(soCloseDetector->CollidedWall(), nullptr);
    EXPECT_EQ(wall->SoCloseWallTriggerCollider()->GetGameObject().Layer(),
              LayerIndex(Quillo::Player::Layers::Collided));
    // Takes the wall's own form, so only having left the zone keeps this from counting.
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 0);
}

TEST_F(SoCloseDetectorTest, AWallDestroyedWhileInItsZoneCountsAsNone) {
    EnterZone();
    scene.Destroy(wall->GetGameObject());
    // The tick carries out the removal, after which the detector must report no wall rather than a
    // pointer to the destroyed one.
    scene.Tick(0.0f);
    EXPECT_EQ(soCloseDetector->CollidedWall(), nullptr);
    Press(InternalForms::Cone);
    EXPECT_EQ(nearMisses, 0);
}

}  // namespace
