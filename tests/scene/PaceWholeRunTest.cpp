// The pace over whole runs of the real scene with the automatic player: a player at level 0 starts slower, and no
// two wall passes of a run come closer than the floor on the time to read a hole.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/ContentLoader.h"
#include "content/PaceLimits.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/move/PlayerMover.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "walls/Wall.h"
#include "walls/core/SessionWallSpawner.h"

namespace {

using namespace Quillo;

struct PaceWholeRunTest : ::testing::Test {
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
};

TEST_F(PaceWholeRunTest, TheFloorsOwnNumbersAreTheSpawnersAndTheMoversDefaults) {
    EXPECT_EQ(Content::PaceLimits::StartSpeed, Move::PlayerMover::Settings{}.startSpeed);
    EXPECT_EQ(Content::PaceLimits::WallsAhead, Walls::Core::SessionWallSpawner::Settings{}.constantWallsCount);
}

TEST_F(PaceWholeRunTest, APlayerAtLevelZeroStartsSlowerThanOneWhoHasLevelledUp) {
    const auto& pace = assets.GameContent().Pace;
    ASSERT_TRUE(pace.LevelZeroStartSpeed);
    for (const int level : {0, 1}) {
        TestSaveStore save;
        save.Store().SetLevel(level);
        SceneSetup::GameRunner runner(assets, save.Options(), 1);
        runner.Load();
        runner.StartRun();
        for (int frame = 0; frame < 120; ++frame) runner.Tick();
        const auto* mover = runner.GetScene().FindAll<Move::PlayerMover>().front();
        EXPECT_EQ(mover->Speed(), level == 0 ? *pace.LevelZeroStartSpeed : Content::PaceLimits::StartSpeed)
            << "level " << level;
    }
}

TEST_F(PaceWholeRunTest, NoTwoWallPassesOfARunComeCloserThanTheReadingFloor) {
    // Seeds 1 to 5 once left half a second between walls 215 and 226, where the shorter-gap biome ran at top speed.
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        TestSaveStore save;
        SceneSetup::SceneOptions options = save.Options();
        options.autoPlay = true;
        options.autoWallLimit = 300;
        SceneSetup::GameRunner runner(assets, options, seed);
        runner.Load();
        std::vector<double> passes;
        runner.GetScene().FindAll<Player::Detectors::WallPassingDetector>().front()->OnWallPassing.Subscribe(
            [&](Walls::Wall&) { passes.push_back(runner.GameSeconds()); });
        runner.StartRun();
        ASSERT_EQ(runner.PlayUntilEnd(3600.0).points, 300) << "seed " << seed;
        double shortest = 1e9;
        std::size_t at = 0;
        for (std::size_t i = 1; i < passes.size(); ++i)
            if (passes[i] - passes[i - 1] < shortest) {
                shortest = passes[i] - passes[i - 1];
                at = i + 1;
            }
        EXPECT_GE(shortest, Content::PaceLimits::MinSecondsBetweenWalls) << "seed " << seed << ", wall " << at;
    }
}

}  // namespace
