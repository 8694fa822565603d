// Pins the animator: triggers, when state changes are seen, events, exit times, paused time and tags.
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/AnimationContent.h"
#include "content/ContentError.h"
#include "content/ContentFile.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventHandler.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Anim;
using Quillo::Content::ContentError;
using Quillo::Content::ContentFile;
using Quillo::Content::ReadAnimatorController;
using ::testing::ElementsAre;

namespace {

// At this step Move's event at 0.25 s is 15 frames in and its end at 0.5 s is 30 frames in; the
// frame counts below rest on that.
constexpr float Frame = 1.0f / 60.0f;

// Rest (tag "Default") --go--> Move (tag "From", 0.5 s, event "Halfway" at 0.25, moves "Arm") --exit--> After
// --go--> Rest: a trigger left standing would carry the animator round this loop.
// Spin loops with an event at 0.1 and is reached from any state by "spin".
const char* const ControllerText = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "spin", "type": "trigger"},
                 {"name": "open", "type": "bool"}],
  "layers": [{"name": "Base", "defaultState": "Rest",
    "states": [
      {"name": "Rest", "tag": "Default", "length": 1, "loop": true},
      {"name": "Move", "tag": "From", "length": 0.5,
       "tracks": [{"path": "Arm", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]},
                                                                       {"time": 0.5, "value": [10, 0, 0]}]}],
       "events": [{"time": 0.25, "call": "Halfway"}]},
      {"name": "After", "length": 1, "loop": true},
      {"name": "Spin", "length": 0.2, "loop": true, "events": [{"time": 0.1, "call": "Lap"}]},
      {"name": "Open", "length": 1}],
    "transitions": [
      {"from": "Rest", "to": "Move", "conditions": [{"parameter": "go"}]},
      {"from": "Move", "to": "After", "exitTime": 1},
      {"from": "After", "to": "Rest", "conditions": [{"parameter": "go"}]},
      {"from": "Rest", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]}],
    "anyState": [{"to": "Spin", "conditions": [{"parameter": "spin"}]}]}]
})";

// Throws ContentError when the text is broken. The file name given here is the one the content
// test expects at the start of each message.
std::shared_ptr<const AnimatorController> Parse(const std::string& text) {
    return std::make_shared<const AnimatorController>(ReadAnimatorController(ContentFile("test.json", text), "Test"));
}

class AnimatorFixture : public ::testing::Test {
protected:
    // The track's path "Arm" is relative to the object that holds the animator, so the arm is made
    // as a child of Rig. The callbacks only append to events, which lets the tests compare both
    // the order and the number of calls.
    void SetUp() override {
        scene.Load([this](Scene& s) {
            GameObject& object = s.CreateObject("Rig");
            arm = &object.CreateChild("Arm");
            animator = &object.AddComponent<Animator>(Parse(ControllerText));
        });
        animator->RegisterEvent("Halfway", [this] { events.push_back("Halfway"); });
        animator->RegisterEvent("Lap", [this] { events.push_back("Lap"); });
    }
    // Passing other seconds makes one long frame, which can jump past event times or the end of a
    // state.
    void Frames(int count, float seconds = Frame) {
        for (int i = 0; i < count; ++i) scene.Tick(seconds);
    }

    Scene scene;
    GameObject* arm = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorFixture, ATriggerChangesTheStateAtTheNextAnimationPhaseAndIsConsumedOnce) {
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    EXPECT_EQ(animator->CurrentStateTag(), "Default");
    animator->SetTrigger("go");
    EXPECT_EQ(animator->CurrentStateName(), "Rest");  // code that set it still sees the old state
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    EXPECT_EQ(animator->CurrentStateTag(), "From");
    // One second is twice Move's length, so about half of it is spent in After. A trigger still
    // standing would have led on to Rest.
    Frames(60);
    EXPECT_EQ(animator->CurrentStateName(), "After");  // left by its exit time; the trigger was used up in Rest
    // After has no track for the arm, so the arm stays at Move's last key.
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 10.0f, 1e-4f);
    animator->SetTrigger("go");
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");  // one trigger, one transition: not on into Move

    // A trigger reset before the animator runs is never taken.
    animator->SetController(animator->Controller());
    // Set and reset both happen between two ticks, so the animator never sees the trigger while it
    // chooses a transition.
    animator->SetTrigger("go");
    animator->ResetTrigger("go");
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
}

// A track keeps the object it found by its path while that lives; one made again under the same name is found.
TEST_F(AnimatorFixture, ATrackFindsItsObjectAgainOnceTheOneItMovedIsGone) {
    animator->SetTrigger("go");
    // The first frame enters Move at time zero and the other nine advance it to 0.15 s, which puts
    // the arm at x = 3.
    Frames(10);
    const float moved = arm->GetTransform().LocalPosition().x;
    EXPECT_GT(moved, 0.0f);
    // The fixture's arm pointer must not be used from here on.
    scene.Destroy(*arm);
    // Move plays this frame without an object for its track; the state's time has to run on
    // regardless.
    Frames(1);
    GameObject& again = scene.Find("Rig")->CreateChild("Arm");
    Frames(1);
    // Eleven frames into Move, x is about 3.67, past the 3 noted before. A state started over
    // would give a smaller value.
    EXPECT_GT(again.GetTransform().LocalPosition().x, moved) << "the new arm plays on from where the state is";
}

TEST_F(AnimatorFixture, TheExitTimeTransitionWaitsForTheWholeLength) {
    animator->SetTrigger("go");
    Frames(1);
    Frames(29);  // 29 frames in Move: 0.483 s of 0.5
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    // Between its keys the track is linear: 29 of 30 frames give 29/30 of the way to 10.
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 10.0f * 29.0f / 30.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "After");
}

TEST_F(AnimatorFixture, ASpeedOfFourPlaysTheStateInAQuarterOfItsLengthEventsIncluded) {
    animator->SetSpeed(4.0f);
    animator->SetTrigger("go");
    Frames(1);
    // The event at 0.25 s is passed in the fourth of these frames, at 0.267 s.
    Frames(7);  // 7 frames at four times: 0.467 s of 0.5
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    EXPECT_EQ(events, std::vector<std::string>{"Halfway"});
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "After");
    // The eighth frame would reach 0.533 s, beyond the last key, yet the arm ends exactly on that
    // key's value.
    EXPECT_NEAR(arm->GetTransform().LocalPosition().x, 10.0f, 1e-4f);
    // Zero, negative and not-a-number speeds are not kept: the speed reads back as 1, not as the 4
    // set before.
    for (const float odd : {0.0f, -2.0f, std::nanf("")}) {
        animator->SetSpeed(odd);
        EXPECT_EQ(animator->Speed(), 1.0f) << odd;
    }
}

TEST_F(AnimatorFixture, AnEventFiresOnceAtItsTimeEvenWhenAFrameJumpsPastIt) {
    animator->SetTrigger("go");
    Frames(1);
    Frames(14);  // 0.233 s: not yet
    EXPECT_TRUE(events.empty());
    Frames(1);  // 0.25 s
    EXPECT_THAT(events, ElementsAre("Halfway"));
    Frames(10);
    EXPECT_THAT(events, ElementsAre("Halfway"));

    // One long frame passes the event and the end of the state at once.
    events.clear();
    // Setting the same controller again puts the animator back in Rest. From After, where the
    // frames above left it, the trigger would lead to Rest and not to Move.
    animator->SetController(animator->Controller());
    animator->SetTrigger("go");
    Frames(1);
    // This step reaches 0.3 s, past the event but short of the end. The next one reaches 0.6 s and
    // leaves the state, and must not fire the event a second time.
    Frames(1, 0.3f);
    EXPECT_THAT(events, ElementsAre("Halfway"));
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    Frames(1, 0.3f);
    EXPECT_EQ(animator->CurrentStateName(), "After");
    EXPECT_THAT(events, ElementsAre("Halfway"));
}

TEST_F(AnimatorFixture, ALoopingStateFiresItsEventOncePerLapAndAnyStateLeadsIntoIt) {
    animator->SetTrigger("spin");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
    // Starting Spin over here would put its time back to zero and lose the laps counted next.
    animator->SetTrigger("spin");  // from any state, but never back into the state that plays
    Frames(1, 0.3f);               // 0.3 s: laps pass 0.1 (lap 1); 0.3 is the second lap's 0.1
    EXPECT_THAT(events, ElementsAre("Lap", "Lap"));
    // The time is now 0.35 s, between the event at 0.3 s and the next one at 0.5 s, so nothing new
    // is heard.
    Frames(1, 0.05f);
    EXPECT_THAT(events, ElementsAre("Lap", "Lap"));
    EXPECT_EQ(animator->CurrentStateName(), "Spin");
}

TEST_F(AnimatorFixture, EverythingStandsStillAtTimeScaleZero) {
    animator->SetTrigger("go");
    Frames(1);
    // Six frames bring Move to 0.1 s, before its event.
    Frames(6);
    const float x = arm->GetTransform().LocalPosition().x;
    scene.GetTime().SetTimeScale(0.0f);
    // Two seconds of frames would carry Move far past its event and its end if the animator used
    // unscaled time.
    Frames(120);
    EXPECT_EQ(animator->CurrentStateName(), "Move");
    EXPECT_FLOAT_EQ(arm->GetTransform().LocalPosition().x, x);
    EXPECT_TRUE(events.empty());
    scene.GetTime().SetTimeScale(1.0f);
    // Half a second on top of the 0.1 s already played is enough to pass Move's end, so the state
    // went on from where it stood.
    Frames(30);
    EXPECT_EQ(animator->CurrentStateName(), "After");
}

TEST_F(AnimatorFixture, ABoolHoldsItsTransitionAndHidingTheObjectStartsItOver) {
    animator->SetBool("open", true);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    // Hiding resets the state and the parameters together. If "open" stayed true, the next frame
    // would lead from Rest straight back to Open. The checks run without a tick, so the reset must
    // be done by then.
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Rest");
    EXPECT_FALSE(animator->GetBool("open"));
}

// Answers the events nobody registered, as a component of the animator's object.
class Receiver : public Component, public IAnimationEventHandler {
public:
    std::vector<std::string> heard;
    bool OnAnimationEvent(const std::string& operation) override {
        heard.push_back(operation);
        return true;
    }
};

TEST_F(AnimatorFixture, AnEventWithoutARegisteredOperationGoesToTheObjectsHandlers) {
    // The fixture registered this operation in SetUp; without removing it, its callback would be
    // there to take the event.
    animator->UnregisterEvent("Halfway");
    auto& receiver = animator->GetGameObject().AddComponent<Receiver>();
    animator->SetTrigger("go");
    // One frame to enter Move and 29 in it, 0.483 s: past the event once and still before the end.
    Frames(30);
    EXPECT_THAT(receiver.heard, ElementsAre("Halfway"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator->StateLength("Move"), 0.5f);
    // An unknown state gives no value, which a caller can tell from a length of zero.
    EXPECT_EQ(animator->StateLength("Nowhere"), std::nullopt);
}

struct BrokenCase {
    const char* name;
    const char* text;
    // Only a part of the expected message; the test searches for it, so the words around it may
    // change freely.
    const char* fault;
};

TEST(AnimatorContent, ABrokenControllerIsOneLineNamingTheFileAndTheEntry) {
    // Each text is as small as its fault allows, so that the reader stops at the named fault and
    // not at another one.
    const BrokenCase cases[] = {
        {"unknown state", R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "A", "to": "Nowhere", "exitTime": 1}]}]})",
         "names no state \"Nowhere\""},
        {"unknown trigger", R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1}],
            "anyState": [{"to": "A", "conditions": [{"parameter": "jump"}]}]}]})",
         "names no parameter \"jump\""},
        {"unknown target", R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1,
            "tracks": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}]}]})",
         "\"colour\" is not a track target"},
        {"unknown default",
         R"({"layers": [{"name": "B", "defaultState": "Z", "states": [{"name": "A", "length": 1}]}]})",
         "names no state \"Z\""},
        {"key outside the state",
         R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1,
            "tracks": [{"property": "alpha", "keys": [{"time": 2, "value": 1}]}]}]}]})",
         "must be within the state's length"},
        {"wrong value count", R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1,
            "tracks": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 1]}]}]}]}]})",
         "must hold 3 numbers"},
        {"always taken", R"({"layers": [{"name": "B", "defaultState": "A", "states": [{"name": "A", "length": 1}],
            "transitions": [{"from": "A", "to": "A"}]}]})",
         "needs a condition or an exit time"},
    };
    for (const BrokenCase& c : cases) {
        try {
            Parse(c.text);
            // Reached only when the broken text was accepted. An exception of another type is not
            // caught here and would end the test before the remaining cases.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so this checks
            // that the message begins with the file's name.
            EXPECT_EQ(message.rfind("test.json: ", 0), 0u) << c.name << ": " << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.name << ": " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << c.name;
        }
    }
}

}  // namespace
