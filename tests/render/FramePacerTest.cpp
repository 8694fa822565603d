// The frame cap used where vsync cannot hold the loop: fast frames wait out their period, slow ones never wait,
// and a stall brings no burst of frames after it.
#include <gtest/gtest.h>

#include <chrono>

#include "render/FramePacer.h"

namespace Quillo::Render {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

// Runs frames that each take work and wait as the pacer says; returns when the last one ends.
Clock::time_point RunFrames(FramePacer& pacer, Clock::time_point start, int frames, Clock::duration work) {
    Clock::time_point now = start;
    for (int i = 0; i < frames; ++i) {
        now += work;
        now += pacer.WaitAt(now);
    }
    return now;
}

TEST(FramePacerTest, FastFramesAreHeldToTheRate) {
    FramePacer pacer(60.0);
    const Clock::duration period = pacer.Period();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(period).count(), 16666);
    const Clock::time_point start{};
    // 600 frames of 1 ms work take 599 periods after the first, not 0.6 s.
    EXPECT_EQ(RunFrames(pacer, start, 600, 1ms) - start, 599 * period + 1ms);
}

TEST(FramePacerTest, FramesSlowerThanTheRateNeverWait) {
    FramePacer pacer(60.0);
    Clock::time_point now{};
    for (int i = 0; i < 100; ++i) {
        now += 20ms;
        EXPECT_EQ(pacer.WaitAt(now), Clock::duration::zero()) << i;
    }
}

TEST(FramePacerTest, AStallIsNotMadeUpForByABurstOfFrames) {
    FramePacer pacer(60.0);
    const Clock::time_point start = RunFrames(pacer, Clock::time_point{}, 10, 1ms) + 2s;  // a stalled frame
    EXPECT_EQ(pacer.WaitAt(start), Clock::duration::zero());
    // The frames after it are paced from the stall on, a full period each.
    Clock::time_point now = start;
    for (int i = 0; i < 5; ++i) {
        now += 1ms;
        EXPECT_EQ(pacer.WaitAt(now), pacer.Period() - 1ms) << i;
        now += pacer.Period() - 1ms;
    }
}

TEST(FramePacerTest, AFrameLateByLessThanAPeriodIsMadeUpByTheNext) {
    FramePacer pacer(50.0);  // 20 ms
    const Clock::time_point start{};
    EXPECT_EQ(pacer.WaitAt(start), Clock::duration::zero());
    EXPECT_EQ(pacer.WaitAt(start + 25ms), Clock::duration::zero());  // 5 ms late
    EXPECT_EQ(pacer.WaitAt(start + 26ms), 14ms) << "the third frame still starts at 40 ms";
}

}  // namespace
}  // namespace Quillo::Render
