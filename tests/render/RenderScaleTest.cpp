// The automatic render scale's decisions, fed sequences of frame times.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

// Feeds `frames` frames whose time is `cost` of the scale each is drawn at; returns the scale of each frame.
template <typename Cost>
std::vector<float> Drive(RenderScale& scale, int frames, Cost cost) {
    std::vector<float> drawnAt;
    for (int i = 0; i < frames; ++i) {
        drawnAt.push_back(scale.Current());
        scale.AddFrame(cost(i, static_cast<double>(scale.Current())));
    }
    return drawnAt;
}

std::size_t Changes(const std::vector<float>& drawnAt) {
    std::size_t changes = 0;
    for (std::size_t i = 1; i < drawnAt.size(); ++i) changes += drawnAt[i] != drawnAt[i - 1] ? 1 : 0;
    return changes;
}

TEST(RenderScaleTest, PacedByTheDisplayItLowersAStepOnSustainedMissesAndProbesUp) {
    const struct {
        std::string name;
        std::vector<Stretch> frames;
        std::vector<float> after;
    } cases[] = {
        {"within the budget it stays at 1", {{600, 12.0}}, {1.0f}},
        {"vsync's jitter around the budget is no miss", {{300, 16.5}, {300, 18.0}}, {1.0f, 1.0f}},
        {"a few hitches in a window are not a sustained miss", {{25, 10.0}, {5, 40.0}, {25, 10.0}}, {1.0f, 1.0f, 1.0f}},
        {"six misses in thirty frames lower one step", {{24, 10.0}, {6, 20.0}}, {1.0f, 0.9f}},
        {"a miss that lasts lowers a step each thirty frames",
         {{30, 33.3}, {29, 33.3}, {1, 33.3}, {30, 33.3}},
         {0.9f, 0.9f, 0.85f, 0.8f}},
        {"never below the floor", {{600, 50.0}}, {0.5f}},
        {"stalls of a quarter second are not counted", {{60, 300.0}}, {1.0f}},
        {"headroom raises only after three seconds at the scale",
         {{30, 20.0}, {179, 16.7}, {1, 16.7}},
         {0.9f, 0.9f, 1.0f}},
        {"one miss in three seconds still raises", {{30, 20.0}, {1, 20.0}, {179, 16.7}}, {0.9f, 0.9f, 1.0f}},
        {"two misses hold it until the older leaves the three seconds",
         {{30, 20.0}, {2, 20.0}, {178, 16.7}, {1, 16.7}},
         {0.9f, 0.9f, 0.9f, 1.0f}},
        {"a probe undone within three seconds makes the next wait twice as long",
         {{30, 20.0}, {180, 16.7}, {30, 20.0}, {180, 16.7}, {180, 16.7}},
         {0.9f, 1.0f, 0.9f, 0.9f, 1.0f}},
        {"a probe that holds keeps the wait at three seconds",
         {{60, 20.0}, {180, 16.7}, {180, 16.7}, {180, 16.7}},
         {0.85f, 0.9f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale scale;
        EXPECT_EQ(Play(scale, c.frames), c.after);
    }
}

TEST(RenderScaleTest, UnpacedItJumpsToTheScaleItsCostModelFitsAndRaisesOnlyWhereItFits) {
    const struct {
        std::string name;
        std::function<double(double)> cost;  // ms at a scale
        int frames;
        // The scale after 3 frames, after 200 and at the end.
        std::vector<float> at;
        int missesAtMost;
        std::size_t changesAtMost;
    } cases[] = {
        // 2 ms fixed: the first guess (a quarter fixed) lands at 0.7, the fit after three seconds finds 0.75 fits.
        {"cost with the pixels", [](double s) { return 2.0 + 18.0 * s * s; }, 600, {0.7f, 0.75f, 0.75f}, 3, 2},
        {"a scale that is no cheaper is left again and not tried twice",
         [](double) { return 20.0; },
         900,
         {0.7f, 1.0f, 1.0f},
         900,
         2},
        {"drawing up costs more than the pixels save",
         [](double s) { return s < 1.0 ? 20.0 + 2.0 * s * s : 20.0; },
         900,
         {0.7f, 1.0f, 1.0f},
         900,
         2},
        {"within the budget it stays at 1", [](double s) { return 3.0 + 10.0 * s * s; }, 600, {1.0f, 1.0f, 1.0f}, 0, 0},
        {"never below the floor", [](double s) { return 30.0 + 10.0 * s * s; }, 600, {0.5f, 0.5f, 0.5f}, 600, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale scale;
        scale.SetDisplayPaced(false);
        int misses = 0;
        const auto drawnAt = Drive(scale, c.frames, [&](int, double s) {
            const double ms = c.cost(s);
            misses += ms > RenderScale::BudgetMs ? 1 : 0;
            return ms;
        });
        EXPECT_EQ((std::vector<float>{drawnAt[3], drawnAt[200], drawnAt.back()}), c.at);
        EXPECT_LE(misses, c.missesAtMost);
        EXPECT_LE(Changes(drawnAt), c.changesAtMost);
    }
}

TEST(RenderScaleTest, UnpacedWallApproachesSettleItWhereTheyFitWithoutFailedRaises) {
    // A minute of walls, every two seconds: 90 frames at 3 + 8 s^2 ms, then a 30-frame approach at 3 + 24 s^2 ms
    // (27 ms at full scale, 12.6 at 0.63).
    RenderScale scale;
    scale.SetDisplayPaced(false);
    int misses = 0;
    const auto drawnAt = Drive(scale, 3600, [&misses](int frame, double s) {
        const double ms = 3.0 + (frame % 120 < 90 ? 8.0 : 24.0) * s * s;
        misses += ms > RenderScale::BudgetMs ? 1 : 0;
        return ms;
    });
    // The first approach finds the scale; after it none misses.
    EXPECT_LE(misses, 6);
    EXPECT_LE(Changes(drawnAt), 3u);
    EXPECT_GE(drawnAt.back(), 0.6f);
    EXPECT_LE(*std::max_element(drawnAt.begin() + 240, drawnAt.end()), 0.7f);
}

TEST(RenderScaleTest, AFixedScaleIgnoresTheFramesAndAutomaticStartsAgainAtOne) {
    RenderScale scale;
    Play(scale, {{60, 30.0}});
    EXPECT_EQ(scale.Current(), 0.85f);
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
    EXPECT_EQ(scale.Current(), 0.9f);
}

}  // namespace
}  // namespace Quillo::Render
