// The engine clock: the system clock by default, and a simulated one that moves with the frames, paused or not.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Scene.h"
#include "engine/SimulatedClock.h"
#include "engine/SystemClock.h"

namespace {

using namespace Quillo::Engine;
using std::chrono::milliseconds;

TEST(EngineClockTest, ASceneReadsTheSystemClockUnlessGivenAnother) {
    Scene scene;
    const auto before = SystemClock().Now();
    const auto now = scene.GetClock().Now();
    EXPECT_LE(before, now);
    EXPECT_LE(now, SystemClock().Now());
}

TEST(EngineClockTest, TheSimulatedClockAdvancesWithUnscaledFrameTimeAcrossReloads) {
    Scene scene;
    const ClockTime start = ClockTime(std::chrono::hours(24 * 20000));
    scene.SetClock(std::make_unique<SimulatedClock>(start, scene.GetTime()));
    scene.Load([](Scene& s) { s.CreateObject("Thing"); });
    EXPECT_EQ(scene.GetClock().Now(), start);
    for (int frame = 0; frame < 60; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(std::chrono::round<milliseconds>(scene.GetClock().Now() - start), milliseconds(1000));

    scene.GetTime().SetTimeScale(0.0f);  // a pause stops the game, not the wall clock
    for (int frame = 0; frame < 30; ++frame) scene.Tick(1.0f / 60.0f);
    scene.RequestReload();
    scene.Tick(1.0f / 60.0f);
    for (int frame = 0; frame < 29; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(std::chrono::round<milliseconds>(scene.GetClock().Now() - start), milliseconds(2000));
}

}  // namespace
