// The collision detector: a hit of the current figure on a hole panel reports the failure, plays the crash
// sound and ends the run, unless collisions are switched off; replaced figures no longer count.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "player/WallDetectorsFixture.h"

namespace {

using namespace QuilloTest;
using Quillo::Analytics::PublisherAnalyticsCall;
using Quillo::Forms::InternalForms;

// Offers two ways to a hit: AddHolePanel with FlyFor lets physics carry the figure into a panel,
// while HitWithShard raises a shard's collision event without any flight.
struct WallCollideDetectorTest : WallDetectorsFixture {
    // A static hole panel at z whose hole lets only the given form through.
    void AddHolePanel(float z, InternalForms hole) {
        auto& wall = scene.CreateObject("Wall");
        wall.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& panel = wall.CreateChild("HolePanel");
        auto& collider = panel.AddComponent<Engine::BoxCollider>();
        collider.SetSize({6.0f, 6.0f, 0.2f});
        // The form is given twice, as a number to the collider for the physics and as an enum to
        // the detail component, and the two must agree.
        collider.SetHoleForm(static_cast<int>(hole));
        panel.AddComponent<Walls::Constructor::Details::WallInternalDetail>(hole, nullptr);
    }
    void FlyFor(float seconds) {
        mover->Move();
        // Ticks in fixed steps until the given time is used up. The time must suffice to reach the
        // panel, at z = 3 in these tests.
        for (float t = 0.0f; t < seconds; t += Step()) scene.Tick(Step());
    }
    // Takes the first shard, so the figure must have at least one.
    void HitWithShard(Figures::Figure& figure) { figure.Shards().front()->OnWallCollision.Raise(); }
};

TEST_F(WallCollideDetectorTest, AWrongFormHittingAHolePanelReportsTheFailureSoundsAndEndsTheRunOnce) {
    saveStore.Store().SetAttemptNumber(4);
    // Three passes give the score of 3 that the failure report must carry.
    for (int pass = 0; pass < 3; ++pass) points->AddPoints();
    scene.Tick(0.0f);  // the run is initialized before the first frame
    Spawn(InternalForms::Cube);
    AddHolePanel(3.0f, InternalForms::Cone);
    FlyFor(1.0f);

    // The run ends and is reported a single time, however many shards touch the panel.
    EXPECT_EQ(endSessions, 1);
    EXPECT_EQ(provider->State(), Session::SessionStates::End);
    EXPECT_EQ(crashSound->PlayCount(), 1);
    ASSERT_EQ(analytics.Count(PublisherAnalyticsCall::LevelFail), 1u);
    // Safe to dereference only after the assertion above has found a record.
    const auto& failure = *analytics.Last(PublisherAnalyticsCall::LevelFail)->level;
    EXPECT_EQ(failure.levelNumber, 0);
    EXPECT_EQ(failure.attemptNumber, 4);
    EXPECT_EQ(failure.score, 3);
    EXPECT_FALSE(failure.levelName || failure.levelMode || failure.levelType);
    EXPECT_TRUE(failure.extraData.empty());
}

TEST_F(WallCollideDetectorTest, TheRightFormFliesThroughWithoutEndingTheRun) {
    Spawn(InternalForms::Cone);
    AddHolePanel(3.0f, InternalForms::Cone);
    FlyFor(1.0f);
    EXPECT_EQ(endSessions, 0);
    EXPECT_EQ(analytics.Records().size(), 0u);
}

TEST_F(WallCollideDetectorTest, WithCollisionsOffAHitOnlyShattersTheFigure) {
    // Switched off before the figure is spawned, so the setting holds for the whole flight.
    collideDetector->SetIsDetectCollisions(false);
    Figures::Figure& figure = Spawn(InternalForms::Cube);
    AddHolePanel(3.0f, InternalForms::Cone);
    FlyFor(1.0f);
    // Proves that the hit took place, so the zeros below are not simply the result of a miss.
    EXPECT_TRUE(figure.Shards().front()->IsCollided());
    EXPECT_EQ(endSessions, 0);
    EXPECT_EQ(crashSound->PlayCount(), 0);
    EXPECT_EQ(analytics.Records().size(), 0u);
}

TEST_F(WallCollideDetectorTest, OnlyTheCurrentFigureIsWatched) {
    Figures::Figure& replaced = Spawn(InternalForms::Cube);
    // Spawning again replaces the first figure, yet its shard can still be made to raise the
    // event.
    Figures::Figure& current = Spawn(InternalForms::Torus);
    HitWithShard(replaced);
    EXPECT_EQ(endSessions, 0) << "the replaced figure was let go when it was removed";
    HitWithShard(current);
    EXPECT_EQ(endSessions, 1);
}

}  // namespace
