// Starting a run through the camera fly-in, pausing by the time scale, and the scene reload.
#include <gtest/gtest.h>

#include <string>

#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/move/PlayerMover.h"
#include "session/IStateAnimator.h"
#include "session/PauseController.h"
#include "session/SceneHelper.h"
#include "session/SessionStateProvider.h"
#include "session/StartSessionController.h"

namespace {

using namespace Quillo;

// An animation controller the test moves from state to state by hand.
class ScriptedAnimator : public Engine::Component, public Session::IStateAnimator {
public:
    // Each trigger is appended with a semicolon, so a second firing would show up in the
    // comparison instead of overwriting the first.
    void SetTrigger(const std::string& name) override { triggers += name + ";"; }
    void SetBool(const std::string&, bool) override {}
    std::string CurrentStateName() const override { return state; }

    // Firing a trigger does not change this; the test sets it to play the animator's part, which
    // lets it hold a state for as many frames as it likes.
    std::string state = "Empty";
    std::string triggers;
};

struct StartAndPauseTest : ::testing::Test {
    Engine::Scene scene;
    Session::SessionStateProvider* provider = nullptr;
    ScriptedAnimator* animator = nullptr;
    Engine::GameObject* mainCamera = nullptr;
    Engine::GameObject* trackingCamera = nullptr;
    Player::PlayerFigureSpawner* spawner = nullptr;
    Move::PlayerMover* mover = nullptr;
    Session::StartSessionController* controller = nullptr;
    Session::PauseController* pause = nullptr;
    int starts = 0;

    StartAndPauseTest() {
        scene.Load([this](Engine::Scene& s) {
            provider = &s.CreateObject("Provider").AddComponent<Session::SessionStateProvider>();
            mainCamera = &s.CreateObject("MainCamera");
            animator = &mainCamera->AddComponent<ScriptedAnimator>();
            trackingCamera = &s.CreateObject("TrackingCamera");
            spawner = &s.CreateObject("Spawner").AddComponent<Player::PlayerFigureSpawner>();
            mover = &s.CreateObject("Mover").AddComponent<Move::PlayerMover>();
            // The settings carry plain pointers, so the objects they name are created before the
            // controller that receives them.
            Session::StartSessionController::Settings settings;
            settings.mainCamera = mainCamera;
            settings.trackingCamera = trackingCamera;
            settings.sessionStateProvider = provider;
            settings.mainCameraAnimator = animator;
            settings.playerFigureSpawner = spawner;
            settings.playerMover = mover;
            controller = &s.CreateObject("Start").AddComponent<Session::StartSessionController>(settings);
            pause = &s.CreateObject("Pause").AddComponent<Session::PauseController>();
        });
        provider->OnStartSession.Subscribe([this] { ++starts; });
        scene.Tick(1.0f / 60.0f);  // the run is initialised before the first frame
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(1.0f / 60.0f);
    }
};

TEST_F(StartAndPauseTest, TheRunStartsOnceInTheFirstFrameAfterTheFlyInState) {
    EXPECT_TRUE(mainCamera->ActiveSelf());
    // The fixture never hides this camera itself, so one of the components has done it by the end
    // of the first frame.
    EXPECT_FALSE(trackingCamera->ActiveSelf());

    // The request fires the trigger and starts turning the mover back, but spawning and the
    // session's start wait for the camera to arrive.
    controller->StartAnimation();
    EXPECT_EQ(animator->triggers, "moveToTracking;");
    EXPECT_FALSE(spawner->IsSpawn());
    EXPECT_TRUE(mover->IsRotatingToDefault());
    Frames(5);  // still resting: the trigger is read in the animator's next update
    // This name contains the next one, "TrackingCamera", so the controller has to compare whole
    // names. A substring match would start the run during the fly-in.
    animator->state = "MoveToTrackingCamera";
    // Half a second of frames without a start shows that the wait depends on the animator's state,
    // not on elapsed time.
    Frames(30);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(provider->State(), Session::SessionStates::Initialized);

    animator->state = "TrackingCamera";
    // One frame must do it all: swap the cameras, allow spawning and start the session.
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(mainCamera->ActiveSelf());
    EXPECT_TRUE(trackingCamera->ActiveSelf());
    EXPECT_TRUE(spawner->IsSpawn());

    // A later fresh run in the same scene finds the tracking camera shown and needs a reload.
    provider->EndSession();
    // The animator still reports "TrackingCamera", so a controller that looked at the state name
    // alone would start a second run within these ten frames.
    provider->InitializeSession();
    Frames(10);
    EXPECT_EQ(starts, 1);
}

TEST_F(StartAndPauseTest, PauseFreezesTimeAndResumeOrTheRunsEndThawsIt) {
    int on = 0, off = 0;
    pause->OnPauseOn.Subscribe([&] { ++on; });
    pause->OnPauseOff.Subscribe([&] { ++off; });
    pause->Pause();
    EXPECT_EQ(scene.GetTime().TimeScale(), 0.0f);
    const double frozenAt = scene.GetTime().Now();
    Frames(10);
    // Exact comparison of doubles is fine here: at a scale of zero the ten frames must add nothing
    // at all.
    EXPECT_EQ(scene.GetTime().Now(), frozenAt);
    pause->Resume();
    EXPECT_EQ(scene.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(off, 1);

    pause->Pause();
    // This scene has no dispatcher, so the test calls the handler itself. Without the thaw, the
    // time scale of 0 would outlast the run.
    pause->HandleEnd();  // the run ended while paused
    EXPECT_EQ(scene.GetTime().TimeScale(), 1.0f);
}

TEST(SceneHelperTest, RestartReloadsTheSceneAtTheEndOfTheFrame) {
    Engine::Scene scene;
    Helpers::SceneHelper* helper = nullptr;
    scene.Load([&](Engine::Scene& s) { helper = &s.CreateObject("Helper").AddComponent<Helpers::SceneHelper>(); });
    // This only asks for the reload. The helper is a component of the scene being reloaded, so the
    // work waits until the frame in progress is over, and the count is still 0 on return.
    helper->RestartScene();
    EXPECT_EQ(scene.ReloadCount(), 0u);
    scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(scene.ReloadCount(), 1u);
}

}  // namespace
