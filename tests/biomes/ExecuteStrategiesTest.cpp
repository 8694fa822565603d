// The reusable run-now rules: a fixed break, a chance, and a break followed by a chance.
#include <gtest/gtest.h>

#include <vector>

#include "biomes/strategies/BreakIntervalAndChanceStrategy.h"
#include "biomes/strategies/BreakIntervalStrategy.h"
#include "biomes/strategies/ChanceStrategy.h"
#include "engine/Random.h"

namespace {

using namespace Quillo::ExecuteStrategies;

// Answers are kept in the order of the asks, because an ask can move the strategy's counter; the
// result is a timeline that can be compared whole.
template <class Strategy>
std::vector<bool> Ask(Strategy& strategy, int times) {
    std::vector<bool> answers;
    for (int i = 0; i < times; ++i) answers.push_back(strategy.NeedExecute());
    return answers;
}

TEST(ExecuteStrategiesTest, ABreakIntervalRunsAfterItsIntervalAndThenEveryIntervalPlusOneAsks) {
    BreakIntervalStrategy two(2);
    // The two false answers use up the break, the third ask runs and starts the next break, so
    // true comes at asks 3 and 6.
    EXPECT_EQ(Ask(two, 7), (std::vector<bool>{false, false, true, false, false, true, false}));
    BreakIntervalStrategy none(0);
    EXPECT_EQ(Ask(none, 2), (std::vector<bool>{true, true}));

    Quillo::Engine::Random random(3);
    for (int i = 0; i < 50; ++i) {
        // Bounds 2 and 4 leave only 2 and 3 to draw; fifty draws make it very unlikely that a
        // wrongly included 4 stays hidden.
        BreakIntervalStrategy drawn(random, 2, 4);
        ASSERT_TRUE(drawn.Counter() == 2 || drawn.Counter() == 3) << "the upper bound is left out";
    }
}

TEST(ExecuteStrategiesTest, AChanceRunsForDrawsOneToItsPercent) {
    Quillo::Engine::Random random(9);
    ChanceStrategy never(random, 0);
    ChanceStrategy always(random, 100);
    ChanceStrategy quarter(random, 25);
    int quarterYes = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_FALSE(never.NeedExecute());
        ASSERT_TRUE(always.NeedExecute());
        quarterYes += quarter.NeedExecute() ? 1 : 0;
    }
    // The standard deviation of the share over 10000 draws is about 0.0043, so 0.02 leaves more
    // than four of them.
    EXPECT_NEAR(quarterYes / 10000.0, 0.25, 0.02);
}

TEST(ExecuteStrategiesTest, ABreakThenChanceKeepsAskingAtZeroUntilTheChanceHoldsAndThenStartsANewBreak) {
    Quillo::Engine::Random random(4);
    BreakIntervalAndChanceStrategy fixed(random, 2, 100);
    // A chance of 100 holds as soon as the break of 2 is used up.
    EXPECT_EQ(Ask(fixed, 4), (std::vector<bool>{false, false, true, true})) << "later breaks are 0 with no bounds";

    BreakIntervalAndChanceStrategy never(random, 0, 0);
    EXPECT_EQ(Ask(never, 3), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(never.Counter(), 0) << "a failed chance leaves the counter";

    BreakIntervalAndChanceStrategy bounded(random, 3, 4, 100);
    EXPECT_EQ(bounded.Counter(), 3);
    // The upper bound is left out, so bounds 3 and 4 give a break of 3 each time and the timeline
    // can be written down.
    EXPECT_EQ(Ask(bounded, 8), (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

}  // namespace
