// The particle system's CPU simulation: emission, ageing, stopping, and its own random source.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace Quillo::Engine {
namespace {

ParticleSystem& MakeSystem(Scene& scene, ParticleSystem::Settings settings) {
    return scene.CreateObject("Particles").AddComponent<ParticleSystem>(settings);
}

TEST(ParticleSystemTest, EmitsAtItsRateMovesAtItsStartSpeedAndRetiresAtItsLifetime) {
    Scene scene;
    ParticleSystem::Settings settings;
    settings.emissionRate = 10.0f;
    settings.startSpeed = 4.0f;
    settings.spread = 0.0f;
    settings.startLifetime = 1.0f;
    auto& system = MakeSystem(scene, settings);
    system.Simulate(0.5f);
    EXPECT_TRUE(system.Particles().empty());  // not playing yet
    system.Play();
    system.Simulate(0.5f);
    ASSERT_EQ(system.Particles().size(), 5u);
    system.Simulate(0.25f);
    EXPECT_NEAR(system.Particles().front().position.z, 1.0f, 1e-5f);
    EXPECT_EQ(system.Particles().size(), 7u);
    // Stopping keeps the living ones until their time is up.
    // A frame's new particles start together: five are 0.25 s old here, two just born.
    system.Stop();
    system.Simulate(0.85f);
    EXPECT_EQ(system.Particles().size(), 2u);
    system.Simulate(0.3f);
    EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystemTest, EmissionOffAndLongFramesNeverFloodTheSystem) {
    Scene scene;
    ParticleSystem::Settings settings;
    settings.emissionRate = 100.0f;
    settings.maxParticles = 50;
    auto& system = MakeSystem(scene, settings);
    system.Play();
    system.SetEmissionEnabled(false);
    system.Simulate(1.0f);
    EXPECT_TRUE(system.Particles().empty());
    system.SetEmissionEnabled(true);
    system.Simulate(30.0f);
    EXPECT_EQ(system.Particles().size(), 50u);
}

TEST(ParticleSystemTest, EffectsDrawNothingFromTheGamesSharedRandomSource) {
    Scene withEffect(7), without(7);
    ParticleSystem::Settings settings;
    settings.boxExtent = {1, 1, 1};
    settings.playOnAwake = true;
    auto& system = MakeSystem(withEffect, settings);
    system.Play();
    system.Simulate(1.0f);
    EXPECT_EQ(withEffect.GetRandom().Range(0, 1000000), without.GetRandom().Range(0, 1000000));
    EXPECT_EQ(system.RendererMaterial()->GetColor(ParticleSystem::ColorParameterName), glm::vec4(1.0f));
    EXPECT_EQ(system.TrailMaterial(), nullptr);
}

}  // namespace
}  // namespace Quillo::Engine
