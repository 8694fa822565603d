// The run's particles on the real scene: the static field at the menu, the trails during a run keeping pace
// with the speed-ups, and the crash's shard burst in the figure's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentLoader.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "player/PointsSpeedIncreaser.h"
#include "progression/ColorPalletePicker.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionStateProvider.h"

namespace {

using namespace Quillo;

// Plays the real scene without drawing it and checks its particle systems against the run that
// drives them. Each test builds a GameRunner from a test save and the loaded content, finds
// systems by the name of their object, and lets the auto player finish a run. The first test adds
// up the speed-ups as they are announced and compares the trails with that sum; the second plays
// the run with and without particle simulation and compares the outcomes. SystemOn searches
// inactive objects too, since the trails are inactive at the menu, and throws when no object has
// the name.
Engine::ParticleSystem& SystemOn(SceneSetup::GameRunner& runner, const std::string& object) {
    for (auto* system : runner.GetScene().FindAll<Engine::ParticleSystem>(true))
        if (system->GetGameObject().Name() == object) return *system;
    throw std::runtime_error("no particle system on " + object);
}

TEST(RunParticlesTest, TheFieldPlaysAtTheMenuTrailsFollowTheSpeedUpsAndTheCrashBursts) {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::SceneOptions options = save.Options();
    options.autoPlay = true;
    options.autoWallLimit = 60;
    SceneSetup::GameRunner runner(assets, options, 5);
    runner.Load();
    // No run has been started yet, so this only advances the menu, which gives the field time to
    // have live particles.
    runner.PlayUntilEnd(1.0);
    Engine::ParticleSystem& field = SystemOn(runner, "StaticParticles");
    Engine::ParticleSystem& trails = SystemOn(runner, "TrailParticles");
    Engine::ParticleSystem& burst = SystemOn(runner, "CrashBurst");
    EXPECT_GT(field.LiveCount(), 0u);
    EXPECT_FALSE(trails.GetGameObject().ActiveInHierarchy());
    // Copied before the run starts; the field must show this colour on its renderer material and
    // the trails on their separate trail material.
    const glm::vec4 particleColor =
        runner.GetScene().FindAll<Colors::ColorPalletePicker>().front()->GetPicked().ParticleColor();
    EXPECT_EQ(field.RendererMaterial()->GetColor(Engine::ParticleSystem::ColorParameterName), particleColor);
    EXPECT_EQ(trails.TrailMaterial()->GetColor(Engine::ParticleSystem::ColorParameterName), particleColor);

    float speedUps = 0.0f;
    // Sampled at each speed-up, keeping the largest count, because the trails no longer emit once
    // the run is over.
    std::size_t trailsDuringRun = 0;
    auto* increaser = runner.GetScene().FindAll<Player::PointsSpeedIncreaser>().front();
    // Subscribed before StartRun so that the sum holds every speed-up of the run; one missed would
    // break the exact comparisons below.
    increaser->OnSpeedIncrease.Subscribe([&](float difference) {
        speedUps += difference;
        trailsDuringRun = std::max(trailsDuringRun, trails.LiveCount());
    });
    std::size_t shardsAtTheEnd = 0;
    // Counted inside the end handler, so frames played after the session ends cannot change the
    // number.
    runner.Provider().OnEndSession.Subscribe([&] { shardsAtTheEnd = burst.LiveCount(); });
    runner.StartRun();
    const auto summary = runner.PlayUntilEnd(600.0);
    ASSERT_TRUE(summary.ended);
    EXPECT_GT(speedUps, 0.0f) << "60 walls step the speed up";
    EXPECT_GT(trailsDuringRun, 0u);
    // Speed and lifetime both derive from the summed speed-ups: a sum of 4 gives a speed of 20 + 4
    // = 24 and a lifetime of 0.01 + 0.01 * 4 * 0.25 = 0.02.
    EXPECT_FLOAT_EQ(trails.StartSpeed(), 20.0f + speedUps);
    EXPECT_FLOAT_EQ(trails.TrailLifetime(), 0.01f + 0.01f * speedUps * 0.25f);
    EXPECT_FALSE(trails.EmissionEnabled());

    // The crash threw its shards before the run ended, in the figure's colour.
    EXPECT_GT(shardsAtTheEnd, 30u);
    const auto& picked = runner.GetScene().FindAll<Colors::ColorPalletePicker>().front()->GetPicked();
    EXPECT_EQ(burst.GetSettings().startColor, picked.FigureColor());
}

// Nothing draws particles headless, so a scene may skip them; the game must then play the very same run.
TEST(RunParticlesTest, ARunWithoutParticleSimulationPlaysTheSameAsOneWithIt) {
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    struct Played {
        std::vector<std::string> trace;
        SceneSetup::GameRunner::RunSummary summary;
        float trailsSpeed = 0.0f;
    };
    const auto play = [&](bool simulateParticles) {
        // A fresh save for each play, so nothing earned in the first run can alter the second.
        TestSaveStore save;
        SceneSetup::SceneOptions options = save.Options();
        options.autoPlay = true;
        options.autoWallLimit = 30;
        options.simulateParticles = simulateParticles;
        SceneSetup::GameRunner runner(assets, options, 5);
        Played played;
        // The sink is set before Load, so lines traced while loading are compared as well.
        runner.GetScene().Trace().SetSink([&](const std::string& line) { played.trace.push_back(line); });
        runner.Load();
        runner.StartRun();
        played.summary = runner.PlayUntilEnd(600.0);
        // Taken as a plain value because the runner and its scene are destroyed when the lambda
        // returns.
        played.trailsSpeed = SystemOn(runner, "TrailParticles").StartSpeed();
        return played;
    };
    const Played with = play(true), without = play(false);
    ASSERT_TRUE(without.summary.ended);
    EXPECT_EQ(without.trace, with.trace);
    EXPECT_EQ(without.summary.points, with.summary.points);
    EXPECT_EQ(without.summary.walls, with.summary.walls);
    // Rules out that the two speeds below agree merely because both stayed at the base of 20.
    EXPECT_GT(without.trailsSpeed, 20.0f) << "the trails still follow the speed-ups";
    EXPECT_EQ(without.trailsSpeed, with.trailsSpeed);
}

}  // namespace
