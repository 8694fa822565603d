// The automatic render scale's decisions, fed sequences of frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/RenderScale.h"

namespace Quillo::Render {
namespace {

// A stretch of frames of one time.
struct Stretch {
    int frames;
    double ms;
};

// Feeds the stretches in order; returns the scale after each stretch.
std::vector<float> Play(RenderScale& scale, const std::vector<Stretch>& stretches) {
    std::vector<float> after;
    for (const auto& stretch : stretches) {
        for (int i = 0; i < stretch.frames; ++i) scale.AddFrame(stretch.ms);
        after.push_back(scale.Current());
    }
    return after;
}

TEST(RenderScaleTest, DecidesFromSustainedMissesAndLastingHeadroom) {
    const struct {
        std::string name;
        std::vector<Stretch> frames;
        std::vector<float> after;
    } cases[] = {
        {"within the budget it stays at 1", {{600, 12.0}}, {1.0f}},
        {"vsync's jitter around the budget is no miss", {{300, 16.5}, {300, 18.0}}, {1.0f, 1.0f}},
        {"a few hitches in a window are not a sustained miss", {{25, 10.0}, {5, 40.0}, {25, 10.0}}, {1.0f, 1.0f, 1.0f}},
        {"six misses in thirty frames lower one step", {{24, 10.0}, {6, 20.0}}, {1.0f, 0.85f}},
        {"a miss that lasts lowers a step each thirty frames",
         {{30, 30.0}, {29, 30.0}, {1, 30.0}, {30, 30.0}},
         {0.85f, 0.85f, 0.7f, 0.6f}},
        {"never below the floor", {{600, 50.0}}, {0.5f}},
        {"stalls of a quarter second are not counted", {{60, 300.0}}, {1.0f}},
        {"headroom raises only after three seconds at the scale",
         {{30, 20.0}, {179, 8.0}, {1, 8.0}},
         {0.85f, 0.85f, 1.0f}},
        {"one miss in three seconds still raises", {{30, 20.0}, {1, 20.0}, {179, 8.0}}, {0.85f, 0.85f, 1.0f}},
        {"two misses hold it until the older leaves the three seconds",
         {{30, 20.0}, {2, 20.0}, {178, 8.0}, {1, 8.0}},
         {0.85f, 0.85f, 0.85f, 1.0f}},
        {"a raise undone within three seconds makes the next wait twice as long",
         {{30, 20.0}, {180, 8.0}, {30, 20.0}, {180, 8.0}, {180, 8.0}},
         {0.85f, 1.0f, 0.85f, 0.85f, 1.0f}},
        {"a raise that holds keeps the wait at three seconds",
         {{60, 20.0}, {180, 8.0}, {180, 8.0}, {180, 8.0}},
         {0.7f, 0.85f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale scale;
        EXPECT_EQ(Play(scale, c.frames), c.after);
    }
}

TEST(RenderScaleTest, WallApproachesSettleItWhereTheyFitAndProbesBackUpGrowRarer) {
    // A minute of walls, every two seconds: 90 frames at 9 ms at full scale, then a 30-frame approach at 26 ms. A
    // frame costs as its pixels do, so the approaches miss at 1 and 0.85 (18.8 ms) and fit at 0.7.
    RenderScale scale;
    std::vector<float> perFrame;
    for (int wall = 0; wall < 30; ++wall)
        for (int frame = 0; frame < 120; ++frame) {
            const double full = frame < 90 ? 9.0 : 26.0;
            const double s = scale.Current();
            perFrame.push_back(scale.AddFrame(full * s * s));
        }
    std::vector<std::size_t> changes;
    for (std::size_t i = 1; i < perFrame.size(); ++i)
        if (perFrame[i] != perFrame[i - 1]) changes.push_back(i);
    const auto atSeventy = std::count(perFrame.begin(), perFrame.end(), 0.7f);
    EXPECT_GT(atSeventy, static_cast<long>(perFrame.size() * 8 / 10));
    EXPECT_EQ(std::count(perFrame.begin(), perFrame.end(), 1.0f), 95);  // the first wall's sixth miss lowers it
    // Never two changes within thirty frames, and each failed probe waits twice as long as the one before.
    for (std::size_t i = 1; i < changes.size(); ++i) EXPECT_GE(changes[i] - changes[i - 1], 30u);
    EXPECT_LE(changes.size(), 10u);
}

TEST(RenderScaleTest, AFixedScaleIgnoresTheFramesAndAutomaticStartsAgainAtOne) {
    RenderScale scale;
    Play(scale, {{60, 30.0}});
    EXPECT_EQ(scale.Current(), 0.7f);
    scale.SetFixed(0.75f);
    Play(scale, {{600, 50.0}});
    EXPECT_EQ(scale.Current(), 0.75f);
    EXPECT_FALSE(scale.Automatic());
    scale.SetFixed(0.2f);
    EXPECT_EQ(scale.Current(), RenderScale::Floor);
    scale.SetFixed(std::nullopt);
    EXPECT_TRUE(scale.Automatic());
    EXPECT_EQ(scale.Current(), 1.0f);
    // Asked for again while it runs, it keeps its place.
    Play(scale, {{30, 30.0}});
    scale.SetFixed(std::nullopt);
    EXPECT_EQ(scale.Current(), 0.85f);
}

}  // namespace
}  // namespace Quillo::Render
