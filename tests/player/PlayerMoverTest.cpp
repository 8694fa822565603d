// The mover: turn back and spin, the glide onto a switch-form wall, and how bodies are started and stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "PlayerFixture.h"
#include "walls/Wall.h"

namespace {

using namespace QuilloTest;

// Drives the mover through its public calls and scene ticks, then compares rotations, velocities
// and positions with values worked out by hand. The turn tests count rendered frames of this
// length, while the glide tests count physics steps of 0.02 s. For the glide, a probe component
// notes the positions of figure and marker after the mover has stepped, and the tests turn those
// positions back into speeds. Each test must load the scene and spawn a figure before it asks the
// mover for anything.
constexpr float Frame = 1.0f / 60.0f;

// A turn about the vertical axis; a fresh figure stands at 180 degrees.
glm::quat Heading(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Whether two rotations are the same to within a tenth of a degree (float quaternions carry about 0.04).
bool SameRotation(const glm::quat& a, const glm::quat& b) {
    // Rounding can lift the dot product just above 1, where acos gives NaN and equal rotations
    // would compare as different; hence the cap. The absolute value is there because a quaternion
    // and its negative are the same rotation.
    const double dot = std::min(1.0, std::abs(static_cast<double>(glm::dot(a, b))));
    // The dot product is the cosine of half the angle between the rotations, so the angle is
    // doubled.
    return glm::degrees(2.0 * std::acos(dot)) < 0.1;
}

// Runs the callback in every physics step, after the mover's own step.
struct StepProbe : Engine::Component {
    std::function<void()> onStep;
    void FixedUpdate() override {
        // Calling an empty std::function throws, so a probe without a callback does nothing.
        if (onStep) onStep();
    }
};

using PlayerMoverTest = PlayerFixture;

// The factor is the whole part of 1000 / durationMs, and a 90 degree turn takes 60 / factor
// frames: 450 ms gives 2 and 30 frames, 1000 ms gives 1 and 60.
struct TurnCase {
    int durationMs;
    int factor;
    int framesFor90Degrees;
};
// GoogleTest finds this by name and uses it to print the case in failure messages.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.durationMs << " ms"; }

class PlayerMoverTurnTest : public PlayerFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PlayerMoverTurnTest, TurnBackRunsAtConstantSpeedForOneOverTheWholeFactorSeconds) {
    const TurnCase c = GetParam();
    // Set before Load, because the mover is created there from these settings.
    moverSettings.trackingCameraAnimationDurationMs = c.durationMs;
    Load();
    EXPECT_EQ(mover->TurnBackFactor(), c.factor);

    Figures::Figure& figure = Spawn();
    scene.Tick(Frame);
    ASSERT_TRUE(SameRotation(figure.GetTransform().Rotation(), Heading(180))) << "spawned facing the camera";
    // Switched on only so that the turn back has a spin to switch off.
    mover->SetRotateFigure(true);
    figure.GetTransform().SetRotation(Heading(270));
    mover->RotateToDefault();
    EXPECT_FALSE(mover->RotateFigure()) << "the turn back switches the idle spin off";

    // For 30 frames this is 15 ticks: 45 of the 90 degrees, from 270 to 225.
    for (int i = 0; i < c.framesFor90Degrees / 2; ++i) scene.Tick(Frame);
    EXPECT_TRUE(SameRotation(figure.GetTransform().Rotation(), Heading(225))) << "half the time, half the turn";
    // Stops two frames short of the end, at tick 28 of 30. The three ticks that follow go one past
    // it, so a rounding error in the summed frame times can't decide the result.
    for (int i = c.framesFor90Degrees / 2; i < c.framesFor90Degrees - 2; ++i) scene.Tick(Frame);
    EXPECT_TRUE(mover->IsRotatingToDefault()) << "not done before its time";
    for (int i = 0; i < 3; ++i) scene.Tick(Frame);
    EXPECT_FALSE(mover->IsRotatingToDefault());
    EXPECT_TRUE(SameRotation(figure.GetTransform().Rotation(), Heading(180)));
}

// 450 ms gives the whole-number factor 2 (not 2.22), so a 90 degree turn takes 0.5 s.
INSTANTIATE_TEST_SUITE_P(Durations, PlayerMoverTurnTest,
                         ::testing::Values(TurnCase{450, 2, 30}, TurnCase{1000, 1, 60}, TurnCase{500, 2, 30}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             return std::to_string(info.param.durationMs) + "ms";
                         });

TEST_F(PlayerMoverTest, InitializeParksTheCompanionBodiesAndSpinsTheFigure) {
    Load();
    Figures::Figure& figure = Spawn();
    // Figure and marker get different places away from the origin, so it shows which of them is
    // moved. The speed of 30 likewise has to be seen going back to 10.
    figure.GetTransform().SetPosition({0, 0, 5});
    markerBody->GetTransform().SetPosition({1, 2, 3});
    mover->SetSpeed(30);

    mover->HandleInitialize();
    EXPECT_EQ(markerBody->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(figure.GetTransform().Position(), glm::vec3(0, 0, 5)) << "the figure itself is not moved";
    EXPECT_FLOAT_EQ(mover->Speed(), 10.0f);
    EXPECT_TRUE(mover->RotateFigure());

    for (int i = 0; i < 60; ++i) scene.Tick(Frame);
    // Sixty frames make one second, which takes the figure from 180 to 190 degrees.
    EXPECT_TRUE(SameRotation(figure.GetTransform().Rotation(), Heading(190))) << "10 degrees per second";
}

TEST_F(PlayerMoverTest, MovingTwiceLeavesOneImpulseAndStopBringsEveryBodyToRest) {
    Load();
    Spawn();
    mover->Move();
    mover->Move();
    EXPECT_TRUE(mover->IsMoving());
    // If the second call added its impulse to the first, the bodies would fly at 20.
    ExpectAllVelocities({0, 0, 10});

    mover->Stop();
    EXPECT_FALSE(mover->IsMoving());
    ExpectAllVelocities({0, 0, 0});
}

TEST_F(PlayerMoverTest, SpeedChangeAtRestOnlyStoresAndWhileFlyingTakesEffectAtOnce) {
    Load();
    Spawn();
    mover->SetSpeed(20);
    EXPECT_FLOAT_EQ(mover->Speed(), 20.0f);
    EXPECT_FALSE(mover->IsMoving());
    ExpectAllVelocities({0, 0, 0});

    mover->Move();
    ExpectAllVelocities({0, 0, 20});
    mover->SetSpeed(15);
    // The new speed replaces the old one; an impulse added on top would give 35.
    ExpectAllVelocities({0, 0, 15});
}

TEST_F(PlayerMoverTest, DuringARunEveryRespawnFliesOnAndAfterItOnlyTheCompanionsStop) {
    Load();
    Spawn();
    mover->HandleInitialize();
    // Starting the run sets the bodies moving without a call to Move.
    mover->HandleStart();
    EXPECT_FALSE(mover->RotateFigure());
    ExpectAllVelocities({0, 0, 10});

    // The new figure brings new bodies, which must be given the run's speed. The marker, flying
    // already, must not be pushed a second time.
    spawner->SpawnFigure(Forms::InternalForms::Cone, true);
    ExpectAllVelocities({0, 0, 10});

    mover->HandleEnd();
    EXPECT_FALSE(mover->IsMoving());
    EXPECT_EQ(VelocityOf(*markerBody), glm::vec3(0.0f));
    const Figures::Figure& flying = *spawner->SpawnedFigure();
    for (const auto& shard : flying.Shards()) EXPECT_FLOAT_EQ(VelocityOf(*shard).z, 10.0f) << "pieces fly on";

    // Torus differs from the current Cone and this is a game request, so a figure surely appears;
    // it stays at rest because the run is over.
    spawner->SpawnFigure(Forms::InternalForms::Torus);
    EXPECT_EQ(VelocityOf(*spawner->SpawnedFigure()), glm::vec3(0.0f)) << "no restart after the run";
}

// Sets up a glide towards a wall and records it step by step. The two lists grow together, one
// entry for each physics step of the glide including the step that arrives.
struct ApproachFixture : PlayerFixture {
    Walls::Wall* wall = nullptr;
    std::vector<float> figureZ;
    std::vector<float> markerZ;
    int arrivals = 0;
    // The mover lets go of the wall when it arrives, so by then the probe can't tell from the wall
    // that a glide was on. This flag makes it record the landing step as well.
    bool arrivedThisStep = false;

    void Prepare(float speed, float wallZ) {
        Load();
        Spawn();
        mover->SetSpeed(speed);
        mover->Move();
        wall = &scene.CreateObject("SwitchFormWall").AddComponent<Walls::Wall>();
        wall->GetTransform().SetPosition({0, 0, wallZ});
        // Added after Load has created the mover, so the probe reads positions the mover has
        // already updated in the same step.
        auto& probe = scene.CreateObject("Probe").AddComponent<StepProbe>();
        probe.onStep = [this] {
            if (!mover->SwitchFigureWall() && !arrivedThisStep) return;
            arrivedThisStep = false;
            figureZ.push_back(spawner->SpawnedFigure()->GetTransform().Position().z);
            markerZ.push_back(markerBody->GetTransform().Position().z);
        };
        mover->OnReachSwitchFormWall.Subscribe([this] {
            ++arrivals;
            arrivedThisStep = true;
        });
        // What the switch-form wall's handler does at the wall's before volume.
        mover->Stop();
        // The glide begins here. Stop has brought the bodies to rest but left the stored speed,
        // from which the glide starts.
        mover->SetSwitchFigureWall(wall);
    }
    // Divides the distance between neighbouring entries by the 0.02 s step: a first entry of 0.2
    // gives a speed of 10. The figure must have started at z 0.
    std::vector<float> StepSpeeds() const {
        std::vector<float> speeds;
        float last = 0.0f;
        for (const float z : figureZ) {
            speeds.push_back((z - last) / 0.02f);
            last = z;
        }
        return speeds;
    }
};

using PlayerMoverApproachTest = ApproachFixture;

TEST_F(PlayerMoverApproachTest, GlideSlowsByATwentiethOfTheSpeedPerStepDownToTwoAndLandsExactly) {
    Prepare(10.0f, 2.5f);
    // One tick covers several physics steps, so the arrival can fall inside a tick; the probe
    // records nothing after it. The bound of 60 keeps a glide that never arrives from hanging the
    // test.
    for (int i = 0; i < 60 && arrivals == 0; ++i) scene.Tick(0.1f);

    ASSERT_EQ(arrivals, 1);
    // 17 steps from 10 down to 2 cover 2.04, eleven steps at 2 make 2.48, the 29th lands on the wall.
    ASSERT_EQ(figureZ.size(), 29u);
    const std::vector<float> speeds = StepSpeeds();
    // The 29th step is left out because it covers only the remaining 0.02, which would read as a
    // speed of 1.
    for (std::size_t k = 0; k < 28; ++k) {
        // Each step loses 0.5, a twentieth of 10. The 17th runs at 10 - 8 = 2, and from there the
        // speed holds instead of falling to 1.5.
        const float expected = k < 17 ? 10.0f - 0.5f * static_cast<float>(k) : 2.0f;
        EXPECT_NEAR(speeds[k], expected, 1e-3f) << "step " << k + 1;
        EXPECT_EQ(markerZ[k], figureZ[k]) << "the companions keep to the figure";
    }
    EXPECT_EQ(spawner->SpawnedFigure()->GetTransform().Position(), glm::vec3(0, 0, 2.5f));
    EXPECT_EQ(markerBody->GetTransform().Position(), glm::vec3(0, 0, 2.5f));
    EXPECT_EQ(mover->SwitchFigureWall(), nullptr);
    EXPECT_FALSE(mover->ToNextWallSpeed().has_value());

    scene.Tick(0.1f);
    EXPECT_EQ(arrivals, 1) << "arrives once";
}

TEST_F(PlayerMoverApproachTest, RunSpeedBelowTwoStillGlidesAtTwo) {
    Prepare(1.0f, 10.0f);
    // Exactly one physics step, so one entry: 0.04 covered in 0.02 s.
    scene.Tick(0.02f);
    ASSERT_EQ(figureZ.size(), 1u);
    EXPECT_NEAR(StepSpeeds()[0], 2.0f, 1e-3f);
}

TEST_F(PlayerMoverApproachTest, ArrivesUnderAParentAwayFromTheOriginWhereverTheWallStands) {
    // The figure's parent stands off the origin, so the figure's world position is written through its
    // local one and can read back a float step away from the wall's: the glide must arrive all the same.
    Prepare(10.0f, 1.0f);
    // A fixed seed repeats the same positions on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-60.0f, 60.0f);
    std::uniform_real_distribution<float> ahead(0.05f, 1.5f);
    constexpr int Pairs = 2000;
    int stalled = 0;
    for (int pair = 0; pair < Pairs; ++pair) {
        spawner->GetTransform().SetPosition({anywhere(random), anywhere(random), anywhere(random)});
        Spawn(pair % 2 == 0 ? Forms::InternalForms::Cone : Forms::InternalForms::Cube);
        // Read back from the figure and not computed: the marker stays where the last glide
        // landed, so each start lies further along z than the one before.
        const glm::vec3 start = spawner->SpawnedFigure()->GetTransform().Position();
        wall->GetTransform().SetPosition({start.x, start.y, start.z + ahead(random)});
        const int before = arrivals;
        mover->Stop();
        mover->SetSwitchFigureWall(wall);
        // Ten steps from speed 10 cover 1.55, more than the farthest wall, so a glide still under
        // way after 100 steps has stalled.
        for (int step = 0; step < 100 && arrivals == before; ++step) scene.Tick(0.02f);
        if (arrivals == before) ++stalled;
    }
    EXPECT_EQ(stalled, 0) << "of " << Pairs << " glides";
    // Also catches a glide that arrives twice, which the count of stalled ones would miss.
    EXPECT_EQ(arrivals, Pairs);
}

TEST_F(PlayerMoverApproachTest, WallDestroyedDuringTheGlideEndsItWithoutArrival) {
    Prepare(10.0f, 50.0f);
    scene.Tick(0.1f);
    scene.Destroy(wall->GetGameObject());
    scene.Tick(0.1f);
    // Taken after a further tick, since a destroyed object may still exist until the end of a
    // frame. From here on the figure must not move at all.
    const float stoppedAt = spawner->SpawnedFigure()->GetTransform().Position().z;
    scene.Tick(0.1f);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(mover->SwitchFigureWall(), nullptr);
    EXPECT_FALSE(mover->ToNextWallSpeed().has_value());
    EXPECT_EQ(spawner->SpawnedFigure()->GetTransform().Position().z, stoppedAt);
}

}  // namespace
