// The shipped animation controllers carry the states, triggers, tags and events the game's code names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/AnimationContent.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"

using namespace Quillo::Engine;
using namespace Quillo::Engine::Anim;
using namespace Quillo::Content;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Plays one shipped controller on an object of its own. The catalogue is declared before the scene
// and is therefore destroyed after it, so it outlives the animators that play its controllers.
class ShippedAnimations : public ::testing::Test {
protected:
    Animator& Play(const std::string& controller) {
        scene.Load([&](Scene& s) {
            GameObject& object = s.CreateObject(controller);
            // Some controllers drive a canvas group on their own object: SwitchFormPanel raises
            // its alpha from 0 to 1.
            object.AddComponent<Ui::CanvasGroup>();
            animator = &object.AddComponent<Animator>(catalogue.Require(controller));
        });
        return *animator;
    }
    // Ticks whole frames until the time is reached, so a part of a frame is rounded up; 2 * Frame
    // gives two ticks.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) scene.Tick(Frame);
    }

    AnimationCatalogue catalogue = LoadAnimations(DefaultContentDirectory() / "animations");
    Scene scene;
    Animator* animator = nullptr;
};

TEST_F(ShippedAnimations, TheMainCameraRestsInEmptyFliesInOnItsTriggerAndThenRests) {
    Animator& camera = Play("MainCamera");
    EXPECT_EQ(camera.CurrentStateName(), "Empty");
    camera.SetTrigger("moveToTracking");
    // Two frames are enough to enter the flight and leave nearly all of it ahead, so the position
    // read next is close to its start.
    Seconds(2 * Frame);
    EXPECT_EQ(camera.CurrentStateName(), "MoveToTrackingCamera");
    const glm::vec3 start = camera.GetTransform().LocalPosition();
    Seconds(2.0f);
    EXPECT_NE(camera.CurrentStateName(), "MoveToTrackingCamera");
    EXPECT_NE(camera.CurrentStateName(), "Empty");
    EXPECT_GT(glm::length(camera.GetTransform().LocalPosition() - start), 1.0f);
}

TEST_F(ShippedAnimations, EveryTrackingViewLeavesTheDefaultTagAndReturnsToIt) {
    Animator& rig = Play("TrackingCamera");
    for (const char* trigger : {"ToLeftUpCorner", "ToLeftDownCorner", "ToLeftDownCorner2", "ToRightDownCorner",
                                "FlyDown", "FlyUp", "ToDownView", "ToLeftSide", "ToRightSide", "ToTopView"}) {
        // Each round starts where the one before ended. A view that failed to return would spoil
        // all later rounds, hence the assertion that ends the test.
        ASSERT_EQ(rig.CurrentStateTag(), "Default") << trigger;
        const glm::vec3 rest = rig.GetTransform().LocalPosition();
        rig.SetTrigger(trigger);
        Seconds(1.5f);
        EXPECT_EQ(rig.CurrentStateTag(), "From") << trigger;
        EXPECT_GT(glm::length(rig.GetTransform().LocalPosition() - rest), 1.0f) << trigger;
        rig.SetTrigger("ReturnToDefault");
        // The way back must still carry "From" after two frames: the tracking camera takes a new
        // view at the tag "Default", so an early "Default" would let one start in mid-move.
        Seconds(Frame * 2);
        EXPECT_EQ(rig.CurrentStateTag(), "From") << trigger;  // still moving between views
        Seconds(1.5f);
        EXPECT_EQ(rig.CurrentStateTag(), "Default") << trigger;
        EXPECT_NEAR(glm::length(rig.GetTransform().LocalPosition() - rest), 0.0f, 1e-4f) << trigger;
    }
}

TEST_F(ShippedAnimations, TheFormChoicePanelCallsStartTimerOnceWhenItHasAppeared) {
    Animator& panel = Play("SwitchFormPanel");
    int started = 0;
    // Counted rather than flagged, so that a second call would show as well as a missing one.
    panel.RegisterEvent("StartTimer", [&] { ++started; });
    auto& group = *panel.GetComponent<Ui::CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0.0f);
    panel.SetBool("IsShow", true);
    // Too short for the event to be due; the further second takes the panel past it and to full
    // alpha.
    Seconds(0.2f);
    EXPECT_EQ(started, 0);
    Seconds(1.0f);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // Hidden and shown again: back at the start, hidden until told to show.
    panel.GetGameObject().SetActive(false);
    panel.GetGameObject().SetActive(true);
    // IsShow was last set to true, yet the panel must not come back as shown. This is checked
    // before any tick.
    EXPECT_EQ(panel.CurrentStateName(), "Hidden");
}

TEST_F(ShippedAnimations, TheWidgetCuesHaveTheirTriggers) {
    EXPECT_EQ(catalogue.Require("FormButton")->FindParameter("Fade").has_value(), true);
    EXPECT_EQ(catalogue.Require("FormButton")->FindParameter("Idle").has_value(), true);
    EXPECT_TRUE(catalogue.Require("PointsWithBar")->FindParameter("NewLevel").has_value());
    const auto popup = catalogue.Require("CompleteDailyMission");
    EXPECT_TRUE(popup->FindParameter("Appearance").has_value());
    EXPECT_TRUE(popup->layers[0].FindState("CompleteDailyMissionAppearance").has_value());
    // Require throws for an unknown name, which is why the lookups above use its result without a
    // check.
    EXPECT_THROW(catalogue.Require("Nothing"), ContentError);
}

}  // namespace
