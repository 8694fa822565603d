// A biome's life: drawn span, immediate or delayed enabling, the middle pass, and its end by age, at a
// switch-form wall and at the end of the run.
#include <gtest/gtest.h>

#include "biomes/BiomesFixture.h"

namespace {

using namespace QuilloTest;

// Follows logging test biomes from creation to removal and compares the steps they write with the
// wall passes at which they happen. PassUntilGone passes walls until no biome runs and pairs each
// new log entry with its pass number, so a whole life can be compared as one list. The end of a
// biome has two stages: it leaves the running list at once, and it logs its disabling when the
// frame ends.
struct BiomeLifecycleTest : BiomesFixture {
    // The pass numbers (after creation) at which each logged step happened.
    std::vector<std::pair<int, std::string>> PassUntilGone(int maxPasses) {
        std::vector<std::pair<int, std::string>> steps;
        // Starts behind the entries already written, so steps logged at creation, such as the
        // enabling of an undelayed biome, are not given a pass number.
        std::size_t seen = log.size();
        for (int pass = 1; pass <= maxPasses && !active->ActiveBiomes().empty(); ++pass) {
            PassWall();
            // Read after the complete pass including the end of its frame, so a disabling gets the
            // number of the pass that caused it. One pass may add several steps, and their order
            // is kept.
            for (; seen < log.size(); ++seen) steps.emplace_back(pass, log[seen]);
        }
        return steps;
    }
};

TEST_F(BiomeLifecycleTest, ADelayedBiomeIsEnabledAtTheThirdPassHasItsMiddleAtMAndEndsAtThreePlusM) {
    // The span of 4 counts from creation for the middle step, at pass 4, but from enabling for the
    // end, at pass 3 + 4 = 7.
    AddTemplate("gap", BiomeTypes::DecreaseWallDistance, true, 4, 4);
    Load();
    auto* biome = TryCreate();
    ASSERT_NE(biome, nullptr);
    EXPECT_EQ(biome->State(), Biomes::Core::Biome::BiomeStates::Initialized);
    EXPECT_EQ(biome->Delay(), 3) << "the spawner keeps 5 walls ahead";
    EXPECT_TRUE(log.empty());
    const auto steps = PassUntilGone(20);
    EXPECT_EQ(steps,
              (std::vector<std::pair<int, std::string>>{{3, "enable gap"}, {4, "middle gap"}, {7, "disable gap"}}));
}

TEST_F(BiomeLifecycleTest, ABiomeThatIsNotDelayedIsEnabledAtCreationAndASpanOfOneEndsAtTheFirstPass) {
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 1, 1);
    Load();
    lifetime->UpdateLifeTime();  // nothing runs yet: nothing happens
    auto* biome = TryCreate();
    ASSERT_NE(biome, nullptr);
    EXPECT_EQ(biome->State(), Biomes::Core::Biome::BiomeStates::Enabled);
    EXPECT_EQ(log, (std::vector<std::string>{"enable view"}));
    const auto steps = PassUntilGone(5);
    // With a span of 1 and no delay, middle and end fall on the same pass, and the middle step
    // must come first.
    EXPECT_EQ(steps, (std::vector<std::pair<int, std::string>>{{1, "middle view"}, {1, "disable view"}}));
}

TEST_F(BiomeLifecycleTest, TheSpanIsDrawnFromBothBoundsIncluded) {
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 2, 4);
    Load();
    std::set<int> spans;
    for (int i = 0; i < 100; ++i) {
        auto* biome = TryCreate();
        ASSERT_NE(biome, nullptr);
        spans.insert(biome->MaxAge());
        // Frees the kind for the next draw, as one template can have only one biome running.
        active->RemoveBiome(*biome);
    }
    EXPECT_EQ(spans, (std::set<int>{2, 3, 4}));
}

TEST_F(BiomeLifecycleTest, EveryRunningBiomeEndsWhenAllAreRemovedAndAtTheEndOfTheRun) {
    AddTemplate("view", BiomeTypes::ChangeCameraView, false, 50, 50);
    AddTemplate("gap", BiomeTypes::DecreaseWallDistance, true, 50, 50);
    Load();
    // Both ways of ending everything must behave alike. The second round also needs the first to
    // have freed both kinds, or its creations would fail.
    for (const bool atRunEnd : {false, true}) {
        log.clear();
        ASSERT_NE(TryCreate(), nullptr);
        ASSERT_NE(TryCreate(), nullptr);
        ASSERT_EQ(active->ActiveBiomes().size(), 2u);
        if (atRunEnd)
            active->HandleEnd();
        else
            active->RemoveAllBiomes();
        EXPECT_TRUE(active->ActiveBiomes().empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), "disable view"), 0) << "the biomes end with the frame";
        // Ending the frame destroys the removed biomes, and only then do they log their disabling.
        scene.Tick(0.0f);
        EXPECT_EQ(std::count(log.begin(), log.end(), "disable view"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "disable gap"), 1) << "a biome not yet enabled ends as well";
        EXPECT_TRUE(scene.FindAll<Biomes::Core::Biome>().empty());
    }
}

}  // namespace
