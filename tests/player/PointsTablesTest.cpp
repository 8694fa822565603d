// The speed and wall-gap tables: values apply at the exact points of their keys, while a run is started.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "player/PointsSpeedIncreaser.h"
#include "player/WallDistanceDecreaser.h"
#include "player/move/PlayerMover.h"
#include "session/SessionPointsCounter.h"
#include "walls/core/SessionWallSpawner.h"

namespace {

using namespace Quillo;
using Table = Common::KeyValueTable<std::int32_t, float>;

// Feeds points to a counter and watches how two tables, one for the figure's speed and one for the
// gap between walls, react to the totals. Load builds the scene, subscribes to the reported speed
// differences and starts both table components, so a test can add points at once. Points then
// travel from the counter to both components, which change the mover and the wall spawner; the
// tests read the results there. The default figures are a speed of 10 and a gap of 20, from which
// the expected values are worked out.
struct PointsTablesTest : ::testing::Test {
    Engine::Scene scene;
    Session::SessionPointsCounter* counter = nullptr;
    Move::PlayerMover* mover = nullptr;
    Walls::Core::SessionWallSpawner* spawner = nullptr;
    Player::PointsSpeedIncreaser* speed = nullptr;
    Player::WallDistanceDecreaser* gap = nullptr;
    std::vector<float> differences;

    void Load(Table speeds, Table cuts, std::int32_t award = 1) {
        scene.Load([&](Engine::Scene& s) {
            counter = &s.CreateObject("Points").AddComponent<Session::SessionPointsCounter>(award);
            mover = &s.CreateObject("Mover").AddComponent<Move::PlayerMover>();
            spawner = &s.CreateObject("Walls").AddComponent<Walls::Core::SessionWallSpawner>();
            speed = &s.CreateObject("Speed").AddComponent<Player::PointsSpeedIncreaser>(
                Player::PointsSpeedIncreaser::Settings{mover, counter, std::move(speeds)});
            gap = &s.CreateObject("Gap").AddComponent<Player::WallDistanceDecreaser>(
                Player::WallDistanceDecreaser::Settings{spawner, counter, std::move(cuts)});
        });
        // Subscribed before any points are added, so the list holds every difference from the
        // first key on.
        speed->OnSpeedIncrease.Subscribe([this](float difference) { differences.push_back(difference); });
        speed->HandleStart();
        gap->HandleStart();
    }
    // Adds points until the counter reaches the given total, noting the speed and gap at each.
    void PointsTo(int points) {
        while (counter->Points() < points) counter->AddPoints();
    }
};

TEST_F(PointsTablesTest, SpeedChangesAtItsKeysAndReportsTheDifference) {
    Load({{5, 12.0f}, {10, 15.0f}}, {});
    const float start = mover->Speed();
    PointsTo(4);
    EXPECT_EQ(mover->Speed(), start);
    PointsTo(5);
    EXPECT_EQ(mover->Speed(), 12.0f);
    PointsTo(9);
    EXPECT_EQ(mover->Speed(), 12.0f);
    PointsTo(10);
    EXPECT_EQ(mover->Speed(), 15.0f);
    // The event carries the change and not the new speed: 12 - 10 = 2 at five points, then 15 - 12
    // = 3 at ten.
    EXPECT_EQ(differences, (std::vector<float>{12.0f - start, 3.0f}));
}

TEST_F(PointsTablesTest, KeysThePointsJumpOverNeverApply) {
    Load({{5, 12.0f}, {10, 15.0f}}, {{5, 2.0f}});
    // The totals run 2, 4, 6, 8, 10, so key 5 is passed without being met while key 10 is hit
    // exactly.
    counter->SetPointsAward(2);
    PointsTo(8);
    EXPECT_EQ(mover->Speed(), 10.0f);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
    PointsTo(10);
    EXPECT_EQ(mover->Speed(), 15.0f);
}

TEST_F(PointsTablesTest, GapCutsReplaceEachOtherAndLeaveOtherAmountsInPlace) {
    Load({}, {{5, 2.0f}, {10, 5.0f}, {15, 1.0f}});
    PointsTo(4);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
    PointsTo(5);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 18.0f);
    // Measured from the full gap: 20 - 5 = 15. Cuts that added up would leave 20 - 2 - 5 = 13.
    PointsTo(10);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 15.0f);
    // A biome shortens the gap by 3 of its own; a smaller cut then widens the gap again, keeping the 3.
    spawner->SetDistanceBetweenWalls(spawner->DistanceBetweenWalls() - 3.0f);
    PointsTo(15);
    // The gap stood at 12. Taking back the old cut of 5 and applying the new cut of 1 gives 12 + 5
    // - 1 = 16, so the 3 taken from outside is still in it.
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 16.0f);
    EXPECT_EQ(gap->LastValue(), 1.0f);
}

TEST_F(PointsTablesTest, ALowerSpeedStepSlowsTheFigure) {
    Load({{1, 14.0f}, {2, 11.0f}}, {});
    PointsTo(2);
    // From 10 up to 14 is 4, then down to 11 is -3: a falling step is reported with its sign.
    EXPECT_EQ(differences, (std::vector<float>{4.0f, -3.0f}));
}

TEST_F(PointsTablesTest, NoPointsChangeReachesTheTablesAfterTheRunEnds) {
    Load({{1, 12.0f}}, {{1, 2.0f}});
    // Load has started both components, so without these two calls the single point below would
    // set the speed to 12 and the gap to 18.
    speed->HandleEnd();
    gap->HandleEnd();
    PointsTo(1);
    EXPECT_EQ(mover->Speed(), 10.0f);
    EXPECT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
}

}  // namespace
