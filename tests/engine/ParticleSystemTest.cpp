// The particle system's CPU simulation: emission, ageing, stopping, and its own random source.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

namespace Quillo::Engine {
namespace {

// The scene owns the object and its component, so the returned reference is good only while the
// scene lives.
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
    // Time that passes before Play is not saved up: the next half second gives just 10 x 0.5 = 5
    // particles.
    system.Simulate(0.5f);
    EXPECT_TRUE(system.Particles().empty());  // not playing yet
    system.Play();
    system.Simulate(0.5f);
    ASSERT_EQ(system.Particles().size(), 5u);
    // A quarter second is worth 2.5 particles, so two are born and the half is left over, making
    // 7.
    system.Simulate(0.25f);
    // The oldest have moved for this step only, 4 x 0.25 = 1; they stood still in the step that
    // made them.
    EXPECT_NEAR(system.Particles().front().position.z, 1.0f, 1e-5f);
    EXPECT_EQ(system.Particles().size(), 7u);
    // Stopping keeps the living ones until their time is up.
    // A frame's new particles start together: five are 0.25 s old here, two just born.
    system.Stop();
    // The five reach 0.25 + 0.85 = 1.1 s and are gone, while the two are at 0.85 s of their 1 s.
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
    // The second spent switched off must not be owed as 100 particles later.
    system.Simulate(1.0f);
    EXPECT_TRUE(system.Particles().empty());
    system.SetEmissionEnabled(true);
    // At this rate 30 seconds would mean 3000 particles, so the cap decides the count.
    system.Simulate(30.0f);
    EXPECT_EQ(system.Particles().size(), 50u);
}

TEST(ParticleSystemTest, EffectsDrawNothingFromTheGamesSharedRandomSource) {
    // Both scenes start from the same seed, so their next numbers agree only if the effect has
    // taken none in between.
    Scene withEffect(7), without(7);
    ParticleSystem::Settings settings;
    // A box gives the effect start positions to pick at random, without which the test would show
    // little.
    settings.boxExtent = {1, 1, 1};
    settings.playOnAwake = true;
    auto& system = MakeSystem(withEffect, settings);
    system.Play();
    system.Simulate(1.0f);
    EXPECT_EQ(withEffect.GetRandom().Range(0, 1000000), without.GetRandom().Range(0, 1000000));
    EXPECT_EQ(system.RendererMaterial()->GetColor(ParticleSystem::ColorParameterName), glm::vec4(1.0f));
    EXPECT_EQ(system.TrailMaterial(), nullptr);
}

TEST(ParticleSystemTest, ASeedGivesTheSameParticlesAndThePoolNeverGrowsPastItsCap) {
    Scene first, second;
    ParticleSystem::Settings settings;
    settings.boxExtent = {2, 2, 2};
    settings.emissionRate = 200.0f;
    settings.maxParticles = 64;
    settings.seed = 5;
    auto& a = MakeSystem(first, settings);
    auto& b = MakeSystem(second, settings);
    a.Play();
    b.Play();
    // Taken before the first particle exists. A vector that grew past its reserved room would
    // move, and this address would no longer match.
    const Particle* pool = a.Particles().data();
    // Two seconds at 200 a second ask for 400 particles, far more than the 64 that fit.
    for (int frame = 0; frame < 120; ++frame) {
        a.Simulate(1.0f / 60.0f);
        b.Simulate(1.0f / 60.0f);
    }
    ASSERT_EQ(a.Particles().size(), 64u);
    EXPECT_EQ(a.Particles().data(), pool) << "emitting reuses the pool it reserved";
    for (std::size_t i = 0; i < a.Particles().size(); ++i)
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
}

TEST(ParticleSystemTest, ABurstEmitsAtOnceWithoutPlayingInItsColourWithinThePool) {
    Scene scene;
    ParticleSystem::Settings settings;
    settings.shape = ParticleSystem::Shape::Sphere;
    settings.startSpeed = 3.0f;
    settings.spread = 0.0f;
    settings.startLifetime = 0.5f;
    settings.maxParticles = 40;
    settings.gravity = {0.0f, -10.0f, 0.0f};
    auto& system = MakeSystem(scene, settings);
    // The emitter is moved and coloured before the burst, because particles take their place and
    // colour when they are emitted.
    system.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    system.SetStartColor({1.0f, 0.5f, 0.0f, 1.0f});
    system.Emit(25);
    // Only 15 of these find room: 25 + 25 is cut to the cap of 40.
    system.Emit(25);
    ASSERT_EQ(system.LiveCount(), 40u);
    // Nothing has been simulated yet, so the particles are still exactly at the emitter.
    for (const Particle& particle : system.Particles()) {
        EXPECT_EQ(particle.position, glm::vec3(1.0f, 2.0f, 3.0f));
        EXPECT_NEAR(glm::length(particle.velocity), 3.0f, 1e-4f) << "out in every direction at the start speed";
        EXPECT_EQ(particle.color, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    }
    const float before = system.Particles().front().velocity.y;
    system.Simulate(0.1f);
    // Gravity of -10 over 0.1 s takes 1 off the upward speed, whichever direction the particle
    // left in.
    EXPECT_NEAR(system.Particles().front().velocity.y, before - 1.0f, 1e-4f);
    EXPECT_EQ(system.LiveCount(), 40u) << "not playing: the burst is all there is";
    // The age is now 0.6 s, past the lifetime of 0.5 s.
    system.Simulate(0.5f);
    EXPECT_EQ(system.LiveCount(), 0u);
}

TEST(ParticleSystemTest, ACircleEmitterStartsParticlesOnItsRingAndABoxKeepsItsAxisClear) {
    Scene scene;
    ParticleSystem::Settings ring;
    ring.shape = ParticleSystem::Shape::Circle;
    ring.radius = 3.5f;
    auto& circle = MakeSystem(scene, ring);
    circle.Emit(30);
    for (const Particle& particle : circle.Particles()) {
        // The emitter is at the origin, so the distance in x and y is the ring's radius, and the
        // ring lies in the plane z = 0.
        EXPECT_NEAR(glm::length(glm::vec2(particle.position)), 3.5f, 1e-4f);
        EXPECT_EQ(particle.position.z, 0.0f);
    }
    ParticleSystem::Settings box;
    box.boxExtent = {4, 4, 4};
    // Measured from the z axis in x and y only, so what stays empty is a column through the box
    // and not a ball in its middle.
    box.innerClearRadius = 1.5f;
    auto& cleared = MakeSystem(scene, box);
    cleared.Emit(200);
    for (const Particle& particle : cleared.Particles())
        EXPECT_GE(glm::length(glm::vec2(particle.position)), 1.5f - 1e-4f);
}

TEST(ParticleSystemTest, AScenesFramesMoveItsParticlesOnlyWhileItSimulatesThemAndSettingsStayReadable) {
    ParticleSystem::Settings settings;
    settings.emissionRate = 60.0f;
    settings.playOnAwake = true;
    for (const bool simulates : {true, false}) {
        SCOPED_TRACE(simulates ? "simulating" : "not simulating");
        Scene scene;
        // Set before the scene loads and before the system exists, so no frame runs under the
        // other setting.
        scene.SetSimulatesParticles(simulates);
        scene.Load(nullptr);
        auto& system = MakeSystem(scene, settings);
        for (int frame = 0; frame < 30; ++frame) scene.Tick(1.0f / 60.0f);
        system.Emit(10);
        // Thirty frames of 1/60 s at 60 a second give 30 particles, and the burst adds 10. With
        // simulation off even the direct burst adds none.
        EXPECT_EQ(system.LiveCount(), simulates ? 40u : 0u);
        // What the game sets and reads back is kept either way.
        system.SetEmissionEnabled(false);
        // Values other than those the system was given, so reading them back shows that the
        // setters store them even when nothing is simulated.
        system.SetStartSpeed(7.0f);
        system.SetTrailLifetime(0.2f);
        EXPECT_TRUE(system.IsPlaying());
        EXPECT_FALSE(system.EmissionEnabled());
        EXPECT_EQ(system.StartSpeed(), 7.0f);
        EXPECT_EQ(system.TrailLifetime(), 0.2f);
    }
}

}  // namespace
}  // namespace Quillo::Engine
