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

// Two seconds at 60 frames a second. Wall 1 reaches the figure at 1.0 s and passes the camera at 1.25 s; wall 2
// reaches the figure at 2.0 s and is still in front of the camera at the end; wall 3 never comes.
TEST(FrameStatisticsTest, AnApproachRunsFromHalfASecondBeforeTheFigureUntilTheCamera) {
    FrameStatistics statistics;
    for (int frame = 1; frame <= 120; ++frame) {
        const double seconds = frame / 60.0;
        const bool approach = (frame > 30 && frame <= 75) || frame > 90;
        statistics.AddFrame(seconds, approach ? 20.0 + frame / 60.0 : 5.0);
        std::vector<int> figure{3};
        std::vector<int> camera{2, 3};
        if (frame < 60) figure.push_back(1);
        if (frame < 75) camera.push_back(1);
        if (frame < 120) figure.push_back(2);
        statistics.Walls(seconds, figure, camera);
    }
    EXPECT_EQ(statistics.WallsReached(), 2u);
    const auto approaches = statistics.Approaches();
    EXPECT_EQ(approaches.frames, 75u);
    EXPECT_EQ(approaches.overBudget, 75u);
    EXPECT_DOUBLE_EQ(approaches.worst, 22.0);
    const auto rest = statistics.Rest();
    EXPECT_EQ(rest.frames, 45u);
    EXPECT_EQ(rest.worst, 5.0);
    EXPECT_EQ(statistics.All().frames, 120u);
}

TEST(FrameStatisticsTest, WallsThatArriveOrLeaveBeforeTheFirstFrameReachNothing) {
    FrameStatistics statistics;
    statistics.Walls(0.0, {}, {});          // nothing ahead yet: nothing reached
    statistics.Walls(0.5, {4, 5}, {4, 5});  // walls appearing reach nothing
    statistics.Walls(1.0, {6}, {6});        // 4 and 5 in one frame, past the figure and the camera at once
    for (const double seconds : {0.5, 0.6, 1.0}) statistics.AddFrame(seconds, 30.0);
    EXPECT_EQ(statistics.WallsReached(), 2u);
    EXPECT_EQ(statistics.Approaches().frames, 2u);  // after 0.5 s, up to and with 1.0 s
}

}  // namespace
}  // namespace Quillo::App
