// The switch-form wall's handler: spawning stops with the wall and resumes after it, the figure halts on it,
// the pass scores without touching the near-miss combo.
#include <gtest/gtest.h>

#include "walls/WallHandlersFixture.h"

namespace {

using namespace QuilloTest;

// Each test starts with walls 3, 4 and 5 standing, the switch-form wall behind them as number 6,
// and one pass already scored.
struct SwitchFormWallEventsHandlerTest : WallHandlersFixture {
    // The wall belongs to the scene. The pointer stays good in these tests because a pass removes
    // older walls and keeps the passed one.
    Walls::Wall* switchWall = nullptr;

    // Wall 3 gets its pass but not its after volume, so no refill happens before the switch-form
    // wall is spawned. A failed assertion here is fatal, and gtest then skips the test body, so no
    // test runs with a null switchWall.
    void SetUp() override {
        // Wall 3 is passed; at its after volume the spawner would build wall 6, the switch-form wall.
        Fire(WallAt(2).PassWallTriggerCollider());
        EndFrame();
        ASSERT_EQ(WallPoints(), (std::vector<int>{3, 4, 5}));
        switchWall = &SpawnSwitchFormWall();
    }
};

// Follows the track from the stop to the refill: walls 3 to 5 are used up with nothing added, then
// the after volume of wall 6 brings four walls at once.
TEST_F(SwitchFormWallEventsHandlerTest, SpawningStopsWithTheWallAndRefillsAfterItsAfterVolume) {
    EXPECT_FALSE(wallSpawner->IsSpawn());
    Fire(WallAt(0).AfterWallTriggerCollider());
    EXPECT_EQ(WallPoints(), (std::vector<int>{3, 4, 5, 6})) << "nothing follows the switch-form wall yet";

    // Index 1 is the next wall both times. Flying through wall 4 drops wall 3, which moves wall 5
    // to index 1, and its pass then drops wall 4.
    for (int wall = 0; wall < 2; ++wall) FlyThrough(WallAt(1));
    FlyThrough(*switchWall);
    EXPECT_EQ(WallPoints(), (std::vector<int>{6, 7, 8, 9, 10})) << "refilled at once";
    const float z = switchWall->GetTransform().Position().z;
    // The extra offset is added once, between the switch-form wall and wall 7. Wall 8 follows at
    // the usual 20, hence 40 plus the same single offset, and the spawner's own distance is
    // unchanged.
    EXPECT_FLOAT_EQ(WallAt(1).GetTransform().Position().z, z + 20.0f + SwitchOffsetAfterWall);
    EXPECT_FLOAT_EQ(WallAt(2).GetTransform().Position().z, z + 40.0f + SwitchOffsetAfterWall);
    EXPECT_FLOAT_EQ(wallSpawner->DistanceBetweenWalls(), 20.0f);
    EXPECT_TRUE(wallSpawner->IsSpawn());
    EXPECT_TRUE(biomeLog.empty()) << "no biome while the switch-form wall stands, nor at its after volume";
    FlyThrough(WallAt(1));
    EXPECT_EQ(biomeLog, (std::vector<std::string>{"enable biome"})) << "the next ordinary after volume creates";
}

TEST_F(SwitchFormWallEventsHandlerTest, TheBeforeVolumeEndsBiomesStopsInputAndGlidesTheFigureOntoTheWall) {
    // The mover must be running first, or the later check that it stopped would pass without the
    // handler doing anything.
    mover->HandleStart();
    ASSERT_TRUE(mover->IsMoving());
    // A biome that started before the switch-form wall was spawned.
    auto& biome = *scene.Instantiate(biomeTemplates.Biomes().front(), scene.Root()).GetComponent<Biomes::Core::Biome>();
    activeBiomes->AddBiome(biome);
    biome.Initialize(*objectsInScene);
    Fire(switchWall->BeforeWallTriggerCollider());
    // Checked before EndFrame: the list of active biomes is already empty when the trigger
    // returns.
    EXPECT_TRUE(activeBiomes->ActiveBiomes().empty()) << "every biome ends";
    EndFrame();
    EXPECT_EQ(biomeLog, (std::vector<std::string>{"enable biome", "disable biome"}));
    EXPECT_FALSE(spawner->IsSpawn());
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(mover->SwitchFigureWall(), switchWall);

    Fire(switchWall->AfterWallTriggerCollider());
    EXPECT_TRUE(spawner->IsSpawn()) << "form input is back after the wall";
}

// Combo handling is checked from three sides: a near miss on the switch-form wall does nothing,
// its pass neither resets nor raises the combo, and the next ordinary near miss continues from the
// old value.
TEST_F(SwitchFormWallEventsHandlerTest, ThePassScoresAndLeavesTheComboAlone) {
    NearMiss(WallAt(1));
    Fire(WallAt(1).PassWallTriggerCollider());
    ASSERT_EQ(statistics->SoCloseCombo(), 1);
    NearMiss(*switchWall);
    EXPECT_EQ(soCloseSound->PlayCount(), 1) << "the switch-form wall has no near-miss handling";

    // Taken as a baseline because wall 3 in SetUp and wall 4 above are already counted, so the
    // checks below measure this pass alone.
    const int passedBefore = statistics->PassedWallsStatistics().Count;
    const int rewardBefore = statistics->PassedWallsStatistics().Reward;
    Fire(switchWall->PassWallTriggerCollider());
    EndFrame();
    // Points count passes, not wall numbers: walls 3, 4 and 6 were passed, which gives 3.
    EXPECT_EQ(points->Points(), 3);
    // Cleaning goes by age and not by whether a wall was passed, so wall 5 goes too although it
    // was never flown through.
    EXPECT_EQ(WallPoints(), std::vector<int>{6});
    EXPECT_EQ(statistics->PassedWallsStatistics().Count, passedBefore + 1);
    EXPECT_EQ(statistics->PassedWallsStatistics().Reward, rewardBefore + 30);
    EXPECT_EQ(statistics->SoCloseCombo(), 1);

    // This refills the track behind wall 6. Without it there would be no wall at index 1 for the
    // next near miss.
    Fire(switchWall->AfterWallTriggerCollider());
    NearMiss(WallAt(1));
    Fire(WallAt(1).PassWallTriggerCollider());
    EXPECT_EQ(statistics->SoCloseCombo(), 2) << "the chain goes on across the switch-form wall";
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 2);
}

}  // namespace
