// Pins the frame: its phase order, scaled time and the fixed step, routines and repeating timers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/CapturedLog.h"
#include "engine/Scene.h"

using namespace Quillo::Engine;
using ::testing::ElementsAre;

namespace {

// Slightly shorter than the fixed step of 0.02 s, so a scene's first frame of this length runs no
// fixed step.
constexpr float Frame = 1.0f / 60.0f;

// A component whose callbacks a test fills in.
class Probe : public Component {
public:
    // Each hook may be left empty, and its phase then does nothing. Set onStart before the first
    // tick, since Start runs in that frame.
    std::function<void(Probe&)> onStart, onUpdate, onFixedUpdate, onLateUpdate;
    int fixedUpdates = 0;

protected:
    void Start() override { Call(onStart); }
    void Update() override { Call(onUpdate); }
    // Counts the step before the hook runs and also when there is no hook, so tests can read the
    // number of steps without setting one.
    void FixedUpdate() override {
        ++fixedUpdates;
        Call(onFixedUpdate);
    }
    void LateUpdate() override { Call(onLateUpdate); }

private:
    // Calling an empty std::function throws std::bad_function_call, so unset hooks are skipped
    // here.
    void Call(const std::function<void(Probe&)>& hook) {
        if (hook) hook(*this);
    }
};

class FrameFixture : public ::testing::Test {
protected:
    // Loads a scene of one object "O" (under a parent "P") carrying a probe, and returns the probe.
    Probe& LoadProbe() {
        // Relies on Load running this builder before it returns, since the probe is dereferenced
        // right afterwards. Start has not run by then, which leaves the caller time to fill in the
        // hooks.
        scene.Load([this](Scene& s) {
            parent = &s.CreateObject("P");
            object = &s.CreateObject("O", parent);
            probe = &object->AddComponent<Probe>();
        });
        return *probe;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(Frame);
    }
    unsigned long long FrameCount() const { return scene.GetTime().FrameCount(); }

    // Declared before the scene and so destroyed after it: hooks, event subscribers and routines
    // living in the scene write to this journal.
    std::vector<std::string> journal;
    Scene scene;
    // These three stay null until LoadProbe has run. They are plain pointers that do not notice a
    // destroy, so do not use them for an object after the frame that removes it.
    GameObject* parent = nullptr;
    GameObject* object = nullptr;
    Probe* probe = nullptr;
};

// ---- Frame order and time --------------------------------------------------------------------------------

class EngineTime : public FrameFixture {};

// Waits before its first note, so it adds nothing in the frame that starts it. The journal is
// passed as a pointer and must outlive the routine.
Routine NoteEachFrame(std::vector<std::string>* journal) {
    for (;;) {
        co_await NextFrame{};
        journal->push_back("Routine");
    }
}

TEST_F(EngineTime, FrameRunsItsPhasesInOrder) {
    Probe& p = LoadProbe();
    // Routine and timer are started in the first frame, whose notes are thrown away, so that the
    // second shows a frame with all phases running. The timer's period fits twenty times into that
    // 0.02 s frame, yet it is expected to fire once.
    p.onStart = [this](Probe& self) {
        self.StartRoutine(NoteEachFrame(&journal));
        self.InvokeRepeating([this] { journal.push_back("Timer"); }, 0.0f, 0.001f);
    };
    p.onFixedUpdate = [this](Probe&) { journal.push_back("FixedUpdate"); };
    p.onUpdate = [this](Probe&) { journal.push_back("Update"); };
    p.onLateUpdate = [this](Probe&) { journal.push_back("LateUpdate"); };
    scene.OnInputPhase.Subscribe([this] { journal.push_back("Input"); });
    scene.OnAnimationPhase.Subscribe([this] { journal.push_back("Animation"); });
    Frames(1);

    journal.clear();
    scene.Tick(0.02f);  // the 1/60 s left over and this frame make one fixed step
    EXPECT_THAT(journal, ElementsAre("FixedUpdate", "Input", "Update", "Routine", "Timer", "Animation", "LateUpdate"));
}

TEST_F(EngineTime, DeltaTimeFollowsTheTimeScale) {
    struct Case {
        float scale;
        float expected;
    };
    // At scale 0.5 two frames of 1/60 s give a delta of 0.0083 s and a scaled time of 0.0167 s,
    // while the unscaled time reaches 0.0333 s. Each case has a scene of its own, so clock and
    // frame count start from zero.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.5f, 0.5f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.scale);
        Scene s;
        s.Load({});
        s.GetTime().SetTimeScale(c.scale);
        s.Tick(Frame);
        s.Tick(Frame);
        const Time& time = s.GetTime();
        EXPECT_FLOAT_EQ(time.TimeScale(), c.expected);
        EXPECT_FLOAT_EQ(time.DeltaTime(), Frame * c.expected);
        EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), Frame);
        EXPECT_NEAR(time.Now(), 2 * Frame * c.expected, 1e-6);
        EXPECT_NEAR(time.UnscaledNow(), 2 * Frame, 1e-6);
        EXPECT_EQ(time.FrameCount(), 2u);
    }
}

TEST_F(EngineTime, ATimeScaleThatIsNegativeOrNotFiniteIsRefusedAndTheOldOneStays) {
    scene.Load({});
    scene.GetTime().SetTimeScale(0.5f);
    // Put in place after the valid scale is set, so the count below covers just the four refused
    // values.
    const QuilloTest::CapturedLog log;
    for (const float scale : {-1.0f, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        scene.GetTime().SetTimeScale(scale);
        EXPECT_EQ(scene.GetTime().TimeScale(), 0.5f);
    }
    EXPECT_EQ(log.lines.size(), 4u) << "one line each";
    scene.Tick(Frame);
    scene.Tick(std::numeric_limits<float>::quiet_NaN());  // a frame time that is no number counts as none
    // One frame at half scale gives 0.0083 s. Had the NaN frame been added in, both clocks would
    // be NaN from then on, because no later sum can get rid of it.
    EXPECT_NEAR(scene.GetTime().Now(), 0.5 * Frame, 1e-9);
    EXPECT_NEAR(scene.GetTime().UnscaledNow(), Frame, 1e-9);
}

TEST_F(EngineTime, AHitchIsCutToAThirdOfASecond) {
    Probe& p = LoadProbe();
    scene.Tick(2.0f);
    const Time& time = scene.GetTime();
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(time.Now(), 1.0 / 3.0, 1e-6);
    EXPECT_EQ(p.fixedUpdates, 16);  // 0.333 s of 0.02 s steps, the rest carried to the next frame
    // Sixteen steps use 0.32 s of the 0.3333 s and leave 0.0133 s. With this 0.01 s that makes
    // 0.0233 s, enough for one more step.
    scene.Tick(0.01f);
    EXPECT_EQ(p.fixedUpdates, 17);
}

TEST_F(EngineTime, AFastTimeScaleRunsNoMoreFixedStepsThanTheLongestFrameHolds) {
    Probe& p = LoadProbe();
    const int maximum = scene.GetTime().MaximumFixedStepsPerFrame();
    EXPECT_EQ(maximum, 18);  // ceil(0.333 / 0.02) and one carried over
    // A frame now holds about 16,667 scaled seconds, or some 833,000 fixed steps, of which 18 may
    // run.
    scene.GetTime().SetTimeScale(1e6f);
    Frames(1);
    EXPECT_EQ(p.fixedUpdates, maximum);
    Frames(2);
    EXPECT_EQ(p.fixedUpdates, 3 * maximum) << "what is beyond the bound is dropped, not owed";
    // The step count of such a frame, about 3e38, is beyond any integer type, so the bound has to
    // hold without first converting that count. The clock must stay finite too.
    scene.GetTime().SetTimeScale(std::numeric_limits<float>::max());
    Frames(1);
    EXPECT_EQ(p.fixedUpdates, 4 * maximum);
    EXPECT_TRUE(std::isfinite(scene.GetTime().Now()));
    scene.GetTime().SetTimeScale(1.0f);
    Frames(1);
    // Less than one step may be carried over, and a normal frame adds 0.0167 s, so the sum stays
    // below 0.04 s and gives one step at most.
    EXPECT_LE(p.fixedUpdates, 4 * maximum + 1) << "nothing left over from the fast frames";
}

TEST_F(EngineTime, FixedStepRunsFiftyStepsPerSixtyFrames) {
    Probe& p = LoadProbe();
    float deltaInStep = 0.0f;
    bool flaggedInStep = false;
    // Reads the time from within a step, where the delta is the fixed 0.02 s. The checks at the
    // end show that the frame's own delta is back after the steps.
    p.onFixedUpdate = [&](Probe&) {
        deltaInStep = scene.GetTime().DeltaTime();
        flaggedInStep = scene.GetTime().InFixedStep();
    };

    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = p.fixedUpdates;
        Frames(1);
        perFrame.push_back(p.fixedUpdates - before);
    }
    // The time on hand goes 0.0167 (no step), 0.0333, 0.03, 0.0267, 0.0233 and 0.02, each of the
    // last five giving one step. The sixth frame lands exactly on the step length, so rounding
    // must not cost it its step.
    EXPECT_THAT(perFrame, ElementsAre(0, 1, 1, 1, 1, 1));
    Frames(54);
    EXPECT_EQ(p.fixedUpdates, 50);
    // Makes 600 frames in all, which is 10 s or 500 steps; an error that grew with each frame
    // would show up here.
    Frames(540);  // no drift over ten seconds
    EXPECT_EQ(p.fixedUpdates, 500);
    EXPECT_FLOAT_EQ(deltaInStep, 0.02f);
    EXPECT_TRUE(flaggedInStep);
    EXPECT_FALSE(scene.GetTime().InFixedStep());
    EXPECT_FLOAT_EQ(scene.GetTime().DeltaTime(), Frame);
}

Routine WaitThenSet(float seconds, bool* done) {
    co_await WaitForSeconds{seconds};
    *done = true;
}

Routine CountFrames(int* count) {
    for (;;) {
        co_await NextFrame{};
        ++*count;
    }
}

TEST_F(EngineTime, TimeScaleZeroFreezesScaledWaitsTimersAndFixedSteps) {
    Probe& p = LoadProbe();
    bool waited = false;
    int frames = 0;
    int fired = 0;
    p.onStart = [&](Probe& self) {
        self.StartRoutine(WaitThenSet(0.1f, &waited));
        self.StartRoutine(CountFrames(&frames));
        self.InvokeRepeating([&] { ++fired; }, 0.05f, 0.05f);
    };
    scene.GetTime().SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FALSE(waited);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(p.fixedUpdates, 0);
    EXPECT_EQ(scene.GetTime().Now(), 0.0);
    // The routine starts within the first frame and its wait ends from the second on, which gives
    // 119 resumes in 120 frames.
    EXPECT_EQ(frames, 119);  // frame waits still advance

    scene.GetTime().SetTimeScale(1.0f);
    // Five frames make 0.0833 s, short of the 0.1 s wait, and the sixth completes it. The frozen
    // frames before have counted nothing towards it.
    Frames(5);
    EXPECT_FALSE(waited);
    Frames(1);
    EXPECT_TRUE(waited);
    // Ten running frames make 0.1667 s: the timer was due at 0.05, 0.1 and 0.15 s, and eight steps
    // of 0.02 s fit in.
    Frames(4);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(p.fixedUpdates, 8);
}

// ---- Routines --------------------------------------------------------------------------------------------

class EngineRoutine : public FrameFixture {};

Routine NoteSteps(std::vector<std::string>* journal) {
    journal->push_back("r0");
    co_await NextFrame{};
    journal->push_back("r1");
    co_await NextFrame{};
    journal->push_back("r2");
}

TEST_F(EngineRoutine, RunsAtOnceToItsFirstWaitThenOnceEachFrameAfterUpdate) {
    Probe& p = LoadProbe();
    p.onStart = [this](Probe& self) { self.StartRoutine(NoteSteps(&journal)); };
    p.onUpdate = [this](Probe&) { journal.push_back("Update"); };
    Frames(4);
    // By frame: r0 and Update, then Update and r1, then Update and r2, then Update alone. The
    // first note precedes any Update because StartRoutine is called from Start and runs the
    // routine up to its first wait.
    EXPECT_THAT(journal, ElementsAre("r0", "Update", "Update", "r1", "Update", "r2", "Update"));
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

TEST_F(EngineRoutine, WaitForSecondsResumesInTheFirstFrameItsScaledTimeHasPassed) {
    struct Case {
        float seconds;
        float timeScale;
        unsigned long long framesLater;
    };
    // A wait of zero still takes one frame, and 0.02 s takes two because one frame covers just
    // 0.0167 s. At half scale a frame counts 0.0083 s, so 0.1 s takes 12 frames instead of 6.
    for (const Case& c : {Case{0.0f, 1.0f, 1}, Case{0.01f, 1.0f, 1}, Case{0.02f, 1.0f, 2}, Case{0.1f, 1.0f, 6},
                          Case{0.5f, 1.0f, 30}, Case{0.1f, 0.5f, 12}}) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at scale " << c.timeScale);
        Scene s;
        Probe* p = nullptr;
        s.Load([&](Scene& sc) { p = &sc.CreateObject("O").AddComponent<Probe>(); });
        s.GetTime().SetTimeScale(c.timeScale);
        bool done = false;
        unsigned long long startedAt = 0;
        unsigned long long doneAt = 0;
        p->onStart = [&](Probe& self) {
            startedAt = s.GetTime().FrameCount();
            self.StartRoutine(WaitThenSet(c.seconds, &done));
        };
        // The cap turns a wait that never ends into a failed check instead of a hang: doneAt then
        // stays 0 and the unsigned difference wraps to a huge number.
        for (int i = 0; i < 100 && !done; ++i) {
            s.Tick(Frame);
            if (done) doneAt = s.GetTime().FrameCount();
        }
        EXPECT_EQ(doneAt - startedAt, c.framesLater);
    }
}

TEST_F(EngineRoutine, AWaitThatRoundingLeavesShortByAHairStillEndsOnTime) {
    // Three frames of 0.1f add up to 0.3000000045 in double, just under 0.3f (0.3000000119).
    Probe& p = LoadProbe();
    bool done = false;
    // Started between frames, so all three ticks count towards the wait. A routine started from
    // onStart does not get the time of the frame it starts in.
    p.StartRoutine(WaitThenSet(0.3f, &done));
    for (int i = 0; i < 2; ++i) scene.Tick(0.1f);
    EXPECT_FALSE(done);
    scene.Tick(0.1f);
    EXPECT_TRUE(done);
}

// Takes its first step as soon as it is started and one more each frame. The action may be an
// empty function, but the pointer to it must not be null, and the function must outlive the
// routine.
Routine Walk(int* steps, const std::function<void()>* actAtThree) {
    for (;;) {
        ++*steps;
        if (*steps == 3 && *actAtThree) (*actAtThree)();
        co_await NextFrame{};
    }
}

TEST_F(EngineRoutine, StopsWithItsObject) {
    struct Case {
        const char* name;
        bool fromInside;  // the routine itself does it at its third step
        int finalSteps;   // a destroy lets the routine run on until the end of that frame
        std::function<void(Scene&, GameObject& object, GameObject& parent)> act;
    };
    // The two destroy cases differ by one step. Destroyed from outside after the third step, the
    // routine still gets the next frame and reaches 4; destroying its object from inside that
    // step, it is removed at the end of the same frame and stays at 3.
    const std::vector<Case> cases = {
        {"object deactivated", false, 3, [](Scene&, GameObject& o, GameObject&) { o.SetActive(false); }},
        {"parent deactivated", false, 3, [](Scene&, GameObject&, GameObject& p) { p.SetActive(false); }},
        {"object destroyed", false, 4, [](Scene& s, GameObject& o, GameObject&) { s.Destroy(o); }},
        {"routine deactivates its own object", true, 3, [](Scene&, GameObject& o, GameObject&) { o.SetActive(false); }},
        {"routine destroys its own object", true, 3, [](Scene& s, GameObject& o, GameObject&) { s.Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        GameObject* parentObject = nullptr;
        GameObject* o = nullptr;
        s.Load([&](Scene& sc) {
            parentObject = &sc.CreateObject("P");
            o = &sc.CreateObject("O", parentObject);
            o->AddComponent<Probe>();
        });
        int steps = 0;
        std::function<void()> inside;
        if (c.fromInside) inside = [&] { c.act(s, *o, *parentObject); };
        o->GetComponent<Probe>()->StartRoutine(Walk(&steps, &inside));
        // Tells whether the object still exists after the ticks below, which the plain pointer
        // cannot do once a destroy has gone through.
        const Ref<GameObject> alive(o);
        for (int i = 0; i < 2; ++i) s.Tick(Frame);
        // One step at the start and one in each of two frames, so the actions from inside and from
        // outside both happen at step 3.
        ASSERT_EQ(steps, 3);
        if (!c.fromInside) c.act(s, *o, *parentObject);
        for (int i = 0; i < 5; ++i) s.Tick(Frame);
        if (alive) {
            // Switching both objects on again must not bring the routine back: deactivation ends
            // it and does not just pause it.
            parentObject->SetActive(true);
            o->SetActive(true);
            for (int i = 0; i < 5; ++i) s.Tick(Frame);
        }
        EXPECT_EQ(steps, c.finalSteps);
        EXPECT_EQ(s.RunningRoutineCount(), 0u);
    }
}

TEST_F(EngineRoutine, KeepsRunningWhileOnlyItsComponentIsDisabled) {
    Probe& p = LoadProbe();
    int count = 0;
    p.StartRoutine(CountFrames(&count));
    // Disabling the component is not the same as deactivating its object, which would end the
    // routine.
    p.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(count, 3);
}

TEST_F(EngineRoutine, DoesNotStartOnAnInactiveObject) {
    Probe& p = LoadProbe();
    object->SetActive(false);
    std::vector<std::string> noted;
    // The start is dropped and not kept for later: not even the "r0" before the first wait is
    // noted, and activating the object afterwards starts nothing.
    p.StartRoutine(NoteSteps(&noted));
    object->SetActive(true);
    Frames(3);
    EXPECT_TRUE(noted.empty());
    EXPECT_EQ(scene.RunningRoutineCount(), 0u);
}

// ---- Repeating timers ------------------------------------------------------------------------------------

class EngineTimer : public FrameFixture {};

TEST_F(EngineTimer, FiresAfterItsFirstDelayThenEveryPeriod) {
    Probe& p = LoadProbe();
    std::vector<unsigned long long> firedAt;
    unsigned long long startedAt = 0;
    p.onStart = [&](Probe& self) {
        startedAt = FrameCount();
        self.InvokeRepeating([&] { firedAt.push_back(FrameCount() - startedAt); }, 0.5f, 0.25f);
    };
    Frames(100);
    // At 60 frames a second 0.5 s is 30 frames and 0.25 s is 15. The next firing, at 105, would
    // fall beyond the 100 frames run.
    EXPECT_THAT(firedAt, ElementsAre(30, 45, 60, 75, 90));
}

TEST_F(EngineTimer, AfterAHitchItFiresOnceAndTakesUpItsPeriodFromThere) {
    // A long frame passes several periods: the timer fires once, not once a frame until it has caught up.
    Probe& p = LoadProbe();
    std::vector<unsigned long long> firedAt;
    p.InvokeRepeating([&] { firedAt.push_back(FrameCount()); }, 0.1f, 0.1f);
    Frames(1);
    scene.Tick(1.0f / 3.0f);
    ASSERT_THAT(firedAt, ElementsAre(2u));
    Frames(12);
    // The hitch brings the time to 0.35 s in frame 2, past the due times 0.1, 0.2 and 0.3. The
    // next firing is due one period after that, at 0.45 s, six frames later, and not at 0.4 s as
    // the old rhythm would have it.
    EXPECT_THAT(firedAt, ElementsAre(2u, 8u, 14u));
}

TEST_F(EngineTimer, CancelStopsItFromOutsideOrFromItsOwnCallback) {
    for (const bool fromCallback : {false, true}) {
        SCOPED_TRACE(fromCallback ? "from its callback" : "from outside");
        Scene s;
        Probe* p = nullptr;
        s.Load([&](Scene& sc) { p = &sc.CreateObject("O").AddComponent<Probe>(); });
        int fired = 0;
        // Declared first and captured by reference, because the callback cancels with a handle
        // that is assigned only when InvokeRepeating returns. The callback first runs in a later
        // tick, so it finds the handle set.
        TimerHandle handle;
        handle = p->InvokeRepeating(
            [&] {
                if (++fired == 2 && fromCallback) p->CancelInvoke(handle);
            },
            0.0f, Frame);
        ASSERT_TRUE(handle);
        for (int i = 0; i < 2; ++i) s.Tick(Frame);
        ASSERT_EQ(fired, 2);
        if (!fromCallback) p->CancelInvoke(handle);
        for (int i = 0; i < 5; ++i) s.Tick(Frame);
        EXPECT_EQ(fired, 2);
    }
}

TEST_F(EngineTimer, StopsWhenItsComponentIsDestroyed) {
    Probe& p = LoadProbe();
    int fired = 0;
    p.InvokeRepeating([&] { ++fired; }, 0.0f, Frame);
    Frames(3);
    ASSERT_EQ(fired, 3);
    // Three firings so far and one more in the frame that carries out the destroy make four; the
    // five frames after that must add none.
    scene.Destroy(*object);
    Frames(1);  // still fires in its last frame
    Frames(5);
    EXPECT_EQ(fired, 4);
}

}  // namespace
