// The run's particles through the run's transitions: the static field from the menu on, the trails from the
// start, their speed and length following the figure's speed-ups, and no new trails after the end.
#include <gtest/gtest.h>

#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "player/PointsSpeedIncreaser.h"
#include "player/particles/SessionParticlesController.h"

namespace {

using namespace Quillo;
using Particles::SessionParticlesController;

// Walks a particle controller through a run by calling its handlers in order: initialize, start,
// end, destroy. The controller works on two particle systems, a field and trails, and hears of
// speed changes through the increaser's event. The tests raise that event themselves, so no points
// or mover are needed. Results are read from the systems: whether their objects are active, their
// start values, and the particles alive after a tick.
class SessionParticlesScene : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Load([this](Engine::Scene& s) {
            increaser = &s.CreateObject("Pace").AddComponent<Player::PointsSpeedIncreaser>();
            Engine::ParticleSystem::Settings settings;
            // At 50 particles a second, each living 0.3 s, a tick of 0.2 s leaves about ten alive,
            // and a pause of more than 0.3 s without emission leaves none.
            settings.emissionRate = 50.0f;
            settings.startLifetime = 0.3f;
            settings.playOnAwake = true;
            field = &s.CreateObject("Field").AddComponent<Engine::ParticleSystem>(settings);
            trails = &s.CreateObject("Trails").AddComponent<Engine::ParticleSystem>(settings);
            controller = &s.CreateObject("Particles")
                              .AddComponent<SessionParticlesController>(
                                  SessionParticlesController::Settings{increaser, field, trails});
        });
    }

    // Looks at the object's own active flag only, which is what the controller is expected to
    // switch.
    bool Shown(const Engine::ParticleSystem* system) const { return system->GetGameObject().ActiveSelf(); }

    Engine::Scene scene;
    Player::PointsSpeedIncreaser* increaser = nullptr;
    Engine::ParticleSystem* field = nullptr;
    Engine::ParticleSystem* trails = nullptr;
    SessionParticlesController* controller = nullptr;
};

TEST_F(SessionParticlesScene, InitialisationShowsTheFieldAndHidesTheTrailsAtTheirStartValues) {
    // The field is hidden and the trails get odd values first, so the checks pass only if
    // initializing really sets them.
    field->GetGameObject().SetActive(false);
    trails->SetStartSpeed(33.0f);
    trails->SetTrailLifetime(0.5f);
    controller->HandleInitialize();
    EXPECT_TRUE(Shown(field));
    EXPECT_FALSE(Shown(trails));
    EXPECT_FALSE(trails->EmissionEnabled());
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(trails->TrailLifetime(), 0.01f);
    // Shorter than a particle's lifetime, so whatever was emitted is still there to be counted.
    scene.Tick(0.2f);
    EXPECT_FALSE(field->Particles().empty()) << "the field plays from the menu on";

    controller->HandleStart();
    EXPECT_TRUE(Shown(trails));
    EXPECT_TRUE(trails->EmissionEnabled());
    scene.Tick(0.2f);
    EXPECT_FALSE(trails->Particles().empty());

    controller->HandleDestroy();
    EXPECT_FALSE(Shown(field));
}

TEST_F(SessionParticlesScene, SpeedUpsMakeTrailsFasterAndLongerAndANewRunResetsThem) {
    controller->HandleInitialize();
    controller->HandleStart();
    // The event carries the difference in speed. The trails' start speed grows by that amount, 20
    // + 4 = 24, and their lifetime by 0.0025 for each unit, 0.01 + 4 * 0.0025 = 0.02.
    increaser->OnSpeedIncrease.Raise(14.0f - 10.0f);
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 24.0f);
    EXPECT_FLOAT_EQ(trails->TrailLifetime(), 0.02f);
    // A slow-down shortens and slows them.
    increaser->OnSpeedIncrease.Raise(-2.0f);
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 22.0f);
    // The slow-down works on the current values and not the starting ones: 0.02 - 2 * 0.0025 =
    // 0.015.
    EXPECT_FLOAT_EQ(trails->TrailLifetime(), 0.015f);

    controller->HandleEnd();
    controller->HandleInitialize();
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(trails->TrailLifetime(), 0.01f);
    // A second start listens once, not twice.
    controller->HandleStart();
    controller->HandleStart();
    // Listening twice would add the 4 twice and give 28.
    increaser->OnSpeedIncrease.Raise(4.0f);
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 24.0f);
}

TEST_F(SessionParticlesScene, AfterTheEndNoSpeedChangeArrivesAndEmittedTrailsLiveOut) {
    controller->HandleInitialize();
    controller->HandleStart();
    scene.Tick(0.25f);
    const auto emitted = trails->Particles().size();
    ASSERT_GT(emitted, 0u);

    controller->HandleEnd();
    increaser->OnSpeedIncrease.Raise(4.0f);
    // Still the start value: ending the run stops the controller from following the event.
    EXPECT_FLOAT_EQ(trails->StartSpeed(), 20.0f);
    scene.Tick(0.1f);
    EXPECT_GT(trails->Particles().size(), 0u) << "the trails out live their time";
    // Checked after 0.1 s, when the younger trails are still alive. A count no higher than before
    // shows that emission has stopped.
    EXPECT_LE(trails->Particles().size(), emitted);
    // Together with the tick before, 0.6 s have passed since the end, twice the lifetime of a
    // particle.
    scene.Tick(0.5f);
    EXPECT_TRUE(trails->Particles().empty()) << "and none come after them";
    // The field was not stopped by the end of the run and keeps emitting.
    EXPECT_FALSE(field->Particles().empty());
}

}  // namespace
