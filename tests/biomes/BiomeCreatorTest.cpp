// When the creator starts a biome: the running-count limit, the break, the chance, the switch-form wall, the
// appearance points, one biome per kind, and the choice by weight.
#include <gtest/gtest.h>

#include <map>

#include "biomes/BiomesFixture.h"

namespace {

using namespace QuilloTest;

// Drives the creator one attempt at a time through TryCreate and reads the outcome from the
// returned pointer, the remaining break and the list of running biomes. Tests that use the
// fixture's own scene fill creatorSettings and the templates before Load, because the creator is
// built from them there and draws its first break at once. Statistical tests take each created
// biome off the running list straight away, so that its kind is free for the next attempt. The
// scene is seeded, so the drawn shares repeat from run to run.
struct BiomeCreatorTest : BiomesFixture {};

TEST_F(BiomeCreatorTest, ABreakOfTwoOnlyCountsDownForTwoAfterWallsAndTheThirdCreates) {
    // Equal bounds leave the draw one possible value, so the countdown can be checked step by
    // step: 2 to 1, 1 to 0, and only an attempt that finds 0 creates.
    creatorSettings.minBiomBreakIntervalPoints = 2;
    creatorSettings.maxBiomBreakIntervalPoints = 2;
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 5, 5);
    Load();
    ASSERT_EQ(creator->BiomBreakIntervalPoints(), 2);
    EXPECT_EQ(TryCreate(), nullptr);
    EXPECT_EQ(creator->BiomBreakIntervalPoints(), 1);
    EXPECT_EQ(TryCreate(), nullptr);
    EXPECT_EQ(creator->BiomBreakIntervalPoints(), 0);
    EXPECT_NE(TryCreate(), nullptr);
    EXPECT_EQ(creator->BiomBreakIntervalPoints(), 2) << "redrawn after the creation";
}

TEST_F(BiomeCreatorTest, AtTheRunningLimitNothingIsCreatedAndTheBreakStandsStill) {
    // From 0 points one biome may run, from 10 points two. With a break of 0 to 0, only this limit
    // can refuse the attempts below.
    creatorSettings.pointsBiomesCount = {{0, 1}, {10, 2}};
    creatorSettings.minBiomBreakIntervalPoints = 0;
    creatorSettings.maxBiomBreakIntervalPoints = 0;
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 50, 50);
    // A second kind is needed for the last step: a running kind is not created twice, so "view"
    // alone could never bring the count to two.
    AddTemplate("shake", BiomeTypes::ShakeCamera, false, 50, 50);
    Load();
    ASSERT_NE(TryCreate(), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TryCreate(), nullptr) << "one may run below 10 points";
    SetPoints(10);
    EXPECT_NE(TryCreate(), nullptr) << "two from 10 points";
    EXPECT_EQ(active->ActiveBiomes().size(), 2u);
}

TEST_F(BiomeCreatorTest, TheBreakIsDrawnFromBothBoundsIncluded) {
    creatorSettings.minBiomBreakIntervalPoints = 2;
    creatorSettings.maxBiomBreakIntervalPoints = 4;
    std::map<int, int> seen;
    // The break is drawn while a creator loads, so each seed needs a scene and a creator of its
    // own. The fixture's Load is not called, and reading the break needs none of the scene objects
    // it would fill in.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Engine::Scene fresh(seed);
        Biomes::Core::BiomeCreator* probe = nullptr;
        fresh.Load([&](Engine::Scene& s) {
            probe = &s.CreateObject("Biomes").AddComponent<Biomes::Core::BiomeCreator>(creatorSettings);
        });
        ++seen[probe->BiomBreakIntervalPoints()];
    }
    // The size is checked before the lookups, as operator[] would insert a missing key and change
    // it. Three keys, with 2 and 4 among them, mean that both bounds are drawn.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(seen[4], 0);
}

struct ChanceCase {
    int chance;
    double expectedShare;
};
struct BiomeCreatorChanceTest : BiomesFixture, ::testing::WithParamInterface<ChanceCase> {};

// Creations in 20000 after-walls with no break and every created biome ended at once: a chance c succeeds for
// the draws 0 to c of 0 to 99.
TEST_P(BiomeCreatorChanceTest, TheChanceTableGivesOneMoreThanItsValueInAHundred) {
    // One entry from 0 points on makes the chance the same for all attempts, whatever the points.
    creatorSettings.createChances = {{0, GetParam().chance}};
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 1, 1);
    Load();
    int created = 0;
    constexpr int Attempts = 20000;
    for (int i = 0; i < Attempts; ++i) {
        if (Biomes::Core::Biome* biome = TryCreate()) {
            ++created;
            // Without this the kind would still count as running, and the next attempts would fail
            // for that reason instead of by chance. The biome leaves the running list at once, so
            // no frame has to pass in between.
            active->RemoveBiome(*biome);
        }
    }
    // A tolerance of 0.004 is 80 creations in 20000. For chance 49 that accepts 9920 to 10080,
    // while a table giving exactly 49 in a hundred would create about 9800 and fail.
    EXPECT_NEAR(static_cast<double>(created) / Attempts, GetParam().expectedShare, 0.004);
}

// The lowest value still succeeds for the draw 0, the middle one covers the draws 0 to 49, and 99
// covers all hundred draws.
INSTANTIATE_TEST_SUITE_P(Chances, BiomeCreatorChanceTest,
                         ::testing::Values(ChanceCase{0, 0.01}, ChanceCase{49, 0.5}, ChanceCase{99, 1.0}));

TEST_F(BiomeCreatorTest, AKindAlreadyRunningIsNeverCreatedAgainAndOnlyTheFirstTemplateOfAKindIsUsed) {
    // Both views share one kind and could appear from the start, so only their order in the list
    // decides that viewA is used and viewB is not.
    AddTemplate("viewA", BiomeTypes::ChangeCameraView, false, 3, 6);
    AddTemplate("viewB", BiomeTypes::ChangeCameraView, false, 3, 6);
    AddTemplate("shake", BiomeTypes::ShakeCamera, false, 3, 6);
    Load();
    for (int wall = 0; wall < 300; ++wall) {
        TryCreate();
        const auto names = RunningNames();
        ASSERT_LE(names.size(), 2u);
        ASSERT_EQ(std::count(names.begin(), names.end(), "viewB"), 0);
        ASSERT_LE(std::count(names.begin(), names.end(), "viewA"), 1);
        ASSERT_LE(std::count(names.begin(), names.end(), "shake"), 1);
        // Two running biomes are still below the fixture's limit of 3, so the refusal here comes
        // from having no free kind and not from the count.
        if (names.size() == 2) {
            EXPECT_EQ(TryCreate(), nullptr) << "both kinds run: no candidate is left";
        }
        PassWall();
    }
    // The log also holds biomes that have ended, so these totals cover the whole run. The lower
    // bounds show that both kinds kept coming back, without which the checks in the loop would
    // prove little.
    EXPECT_EQ(std::count(log.begin(), log.end(), "enable viewB"), 0);
    EXPECT_GT(std::count(log.begin(), log.end(), "enable viewA"), 10);
    EXPECT_GT(std::count(log.begin(), log.end(), "enable shake"), 10);
}

TEST_F(BiomeCreatorTest, NoBiomeStartsWhileASwitchFormWallStandsButTheBreakStillCountsDown) {
    creatorSettings.minBiomBreakIntervalPoints = 2;
    creatorSettings.maxBiomBreakIntervalPoints = 2;
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 5, 5);
    Load();
    auto& wall = AddSwitchFormWall();
    // Four attempts are two more than the break: the first two count 2 down to 0, and the others
    // meet the wall with the break already over.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(TryCreate(), nullptr);
    EXPECT_EQ(creator->BiomBreakIntervalPoints(), 0) << "counted down to 0 and not redrawn";
    scene.Destroy(wall.GetGameObject());
    // The frame has to end for the destroyed wall to be gone; the creator is asked only after
    // that.
    scene.Tick(0.0f);
    EXPECT_NE(TryCreate(), nullptr) << "the break is over once the wall is gone";
}

TEST_F(BiomeCreatorTest, OnlyTemplatesWhoseAppearancePointsAreReachedAreCandidates) {
    // The sixth argument is the appearance points. The bound is inclusive: 4 points are refused
    // and 5 are enough.
    AddTemplate("late", BiomeTypes::ShakeCamera, false, 5, 5, 5);
    Load();
    SetPoints(4);
    EXPECT_EQ(TryCreate(), nullptr);
    SetPoints(5);
    EXPECT_NE(TryCreate(), nullptr);
}

TEST_F(BiomeCreatorTest, WithWeightsFortyAndFortyTheFirstOwnsZeroToFortyAndTheSecondFortyOneToEighty) {
    AddTemplate("first", BiomeTypes::ChangeCameraView, false, 1, 1, 0, 40);
    AddTemplate("second", BiomeTypes::ShakeCamera, false, 1, 1, 0, 40);
    // The pointers are taken after both templates are added, since a further push_back may move
    // the vector's elements and leave them dangling.
    const std::vector<const Biomes::Core::BiomeTemplate*> candidates{&templates[0], &templates[1]};
    // The draws sit on both sides of the border and at both ends. The first range holds 41 values,
    // 0 to 40, and the second 40, as the extra draw 0 falls to the first template.
    for (const auto& [draw, chosen] : std::vector<std::pair<int, std::size_t>>{{0, 0}, {40, 0}, {41, 1}, {80, 1}})
        EXPECT_EQ(Biomes::Core::BiomeCreator::ChooseByWeight(candidates, draw), chosen) << "draw " << draw;
}

// The draw runs from 0 to the total, both included: with weights 0 and 1 the second owns only the draw 1, the top
// end, and must still be chosen about half the time.
TEST_F(BiomeCreatorTest, TheWeightedDrawReachesTheSumOfTheWeights) {
    // Weight 0 does not exclude a template that comes first: it still owns the draw 0.
    AddTemplate("nothing", BiomeTypes::ChangeCameraView, false, 1, 1, 0, 0);
    AddTemplate("top", BiomeTypes::ShakeCamera, false, 1, 1, 0, 1);
    Load();
    int top = 0;
    constexpr int Attempts = 400;
    for (int i = 0; i < Attempts; ++i) {
        Biomes::Core::Biome* biome = TryCreate();
        ASSERT_NE(biome, nullptr);
        if (biome->BiomeType() == BiomeTypes::ShakeCamera) ++top;
        active->RemoveBiome(*biome);
    }
    // Between 160 and 240 of the 400 must be the second kind. A draw that stopped below the sum
    // would give only 0, and the count would be 0.
    EXPECT_NEAR(static_cast<double>(top) / Attempts, 0.5, 0.1);
}

// Bounds and weights at the 32-bit top draw and sum without overflowing (ASan/UBSan runs report one).
TEST_F(BiomeCreatorTest, BoundsAndWeightsAtThe32BitTopDrawWithoutOverflow) {
    constexpr int Top = INT32_MAX;
    Biomes::Core::BiomeCreator::Settings topBreak;
    topBreak.minBiomBreakIntervalPoints = Top;
    topBreak.maxBiomBreakIntervalPoints = Top;
    // This creator gets a scene of its own, because a break of this length in the fixture's
    // creator would block the creation tested below.
    Engine::Scene probeScene(1);
    Biomes::Core::BiomeCreator* probe = nullptr;
    probeScene.Load([&](Engine::Scene& s) {
        probe = &s.CreateObject("Biomes").AddComponent<Biomes::Core::BiomeCreator>(topBreak);
    });
    EXPECT_EQ(probe->BiomBreakIntervalPoints(), Top);

    // Both weights together make 4294967294, which does not fit a 32-bit int, and the span's upper
    // bound leaves no room for adding one to include it.
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, Top, Top, 0, Top);
    AddTemplate("shake", BiomeTypes::ShakeCamera, false, Top, Top, 0, Top);
    Load();
    Biomes::Core::Biome* biome = TryCreate();
    ASSERT_NE(biome, nullptr);
    EXPECT_EQ(biome->MaxAge(), Top);
}

}  // namespace
