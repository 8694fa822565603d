// The passing detector: every pass volume it crosses is reported once; other volumes are left alone.
#include <gtest/gtest.h>

#include <vector>

#include "player/WallDetectorsFixture.h"

namespace {

using namespace QuilloTest;
using Quillo::Forms::InternalForms;
using Quillo::Walls::Wall;

// Collects the addresses of reported walls in order of arrival, so both a repeated report and a
// wrong order show up when the list is compared.
struct WallPassingDetectorTest : WallDetectorsFixture {
    std::vector<Wall*> reported;

    WallPassingDetectorTest() {
        passingDetector->OnWallPassing.Subscribe([this](Wall& wall) { reported.push_back(&wall); });
    }
};

TEST_F(WallPassingDetectorTest, FlyingThroughTwoWallsReportsEachOnceInOrder) {
    Wall& first = AddWall(10.0f, InternalForms::Cube);
    Wall& second = AddWall(20.0f, InternalForms::Cone);
    // Brings the detector back from its parking place at the side to the start of the track.
    passingDetector->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    passingDetector->Move(10.0f);
    for (int frame = 0; frame < 150; ++frame) scene.Tick(Step());
    // The last volume of the second wall stands at z = 22, so past 25 both walls are fully behind.
    // Stopping here otherwise keeps a short flight from looking like a missed report.
    ASSERT_GT(passingDetector->GetTransform().Position().z, 25.0f);

    EXPECT_EQ(reported, (std::vector<Wall*>{&first, &second}));
    EXPECT_EQ(passingDetector->LastPassedWall(), &second);
    const int collided = LayerIndex(Quillo::Player::Layers::Collided);
    for (const Wall* wall : {&first, &second}) {
        // Passing marks the crossed volume by moving it to another layer.
        EXPECT_EQ(wall->PassWallTriggerCollider()->GetGameObject().Layer(), collided);
        EXPECT_EQ(wall->SoCloseWallTriggerCollider()->GetGameObject().Layer(), 0)
            << "a volume of another type keeps its layer";
    }
}

TEST_F(WallPassingDetectorTest, StayingInsideAPassVolumeReportsItOnceAndOtherVolumesNever) {
    Wall& wall = AddWall(10.0f, InternalForms::Cube);
    // Visits z = 4, 8.5 and 12, jumping over the pass volume at 10.6.
    for (const float z : {BeforeZ, SoCloseZ, AfterZ}) PlaceAt(*passingDetector, {0.0f, 0.0f, 10.0f + z});
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(passingDetector->LastPassedWall(), nullptr);
    EXPECT_EQ(wall.SoCloseWallTriggerCollider()->GetGameObject().Layer(), 0);

    // Three steps at the same spot must still yield a single entry.
    for (int frame = 0; frame < 3; ++frame) PlaceAt(*passingDetector, {0.0f, 0.0f, 10.0f + PassZ});
    EXPECT_EQ(reported, std::vector<Wall*>{&wall});
}

}  // namespace
