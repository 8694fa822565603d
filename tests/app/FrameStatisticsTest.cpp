// The benchmark's figures: nearest-rank percentiles, and the frames split at each wall's approach.
#include <gtest/gtest.h>

#include <vector>

#include "app/FrameStatistics.h"

namespace Quillo::App {
namespace {

TEST(FrameStatisticsTest, PercentilesAreNearestRankAndCountFramesOverTheBudget) {
    std::vector<double> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(static_cast<double>(101 - i));
    const auto figures = FrameStatistics::Of(hundred);
    EXPECT_EQ(figures.frames, 100u);
    EXPECT_EQ(figures.median, 50.0);
    EXPECT_EQ(figures.p90, 90.0);
    EXPECT_EQ(figures.p99, 99.0);
    EXPECT_EQ(figures.worst, 100.0);
    EXPECT_EQ(figures.overBudget, 84u);  // 17 to 100 ms
    EXPECT_EQ(FrameStatistics::Percentile({16.7}, 0.0), 16.7);
    EXPECT_EQ(FrameStatistics::Of({}).worst, 0.0);
    EXPECT_EQ(FrameStatistics::Of({16.0, 1000.0 / 60.0, 17.0}).overBudget, 1u);
}

TEST(FrameStatisticsTest, TheHalfSecondBeforeEachWallReachesTheFigureIsItsApproach) {
    // Two seconds at 60 frames a second: walls 1 and 2 ahead, wall 1 reached at 1.0 s, wall 2 at 2.0 s.
    FrameStatistics statistics;
    for (int frame = 1; frame <= 120; ++frame) {
        const double seconds = frame / 60.0;
        const bool approach = (frame > 30 && frame <= 60) || frame > 90;
        statistics.AddFrame(seconds, approach ? 20.0 + frame / 60.0 : 5.0);
        std::vector<int> ahead;
        if (frame < 60) ahead.push_back(1);
        if (frame < 120) ahead.push_back(2);
        ahead.push_back(3);  // a wall that never comes
        statistics.WallsAhead(seconds, ahead);
    }
    EXPECT_EQ(statistics.WallsReached(), 2u);
    const auto approaches = statistics.Approaches();
    EXPECT_EQ(approaches.frames, 60u);
    EXPECT_GT(approaches.p90, 20.0);
    EXPECT_DOUBLE_EQ(approaches.worst, 22.0);
    EXPECT_EQ(approaches.overBudget, 60u);
    const auto rest = statistics.Rest();
    EXPECT_EQ(rest.frames, 60u);
    EXPECT_EQ(rest.worst, 5.0);
    EXPECT_EQ(statistics.All().frames, 120u);
}

TEST(FrameStatisticsTest, WallsThatLeaveTogetherOrBeforeTheFirstFrameMakeNoExtraApproach) {
    FrameStatistics statistics;
    statistics.WallsAhead(0.0, {});  // nothing ahead yet: nothing reached
    statistics.WallsAhead(0.5, {4, 5});
    statistics.WallsAhead(1.0, {6});     // 4 and 5 in one frame: one approach
    statistics.WallsAhead(1.5, {6, 7});  // a new wall appearing reaches nothing
    EXPECT_EQ(statistics.WallsReached(), 1u);
}

}  // namespace
}  // namespace Quillo::App
