// Continuous detection: fast bodies against thin panels and thin triggers, and the order of what they cross.
#include <cmath>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs bodies at up to 1000 units a second at panels 0.1 thick and checks what they hit or cross,
// where they end up and in which order the reports come. A row of PanelCase sets shape, speed and
// mode for the parameterised test, and CaseName turns the row into the test's name. The trigger
// tests reuse the fixture without a parameter. In each test Mover attaches the shape and log,
// AddBody sets the motion, Steps runs the physics, and the reports gather in lines.
struct PanelCase {
    float speed;
    bool sphere;
    CollisionDetectionMode mode;
    bool tunnels;
};

std::string CaseName(const ::testing::TestParamInfo<PanelCase>& info) {
    // Indexed by the enum's integer value, so the entries must stay in the order of
    // CollisionDetectionMode.
    const char* modes[] = {"Discrete", "Continuous", "Speculative"};
    // Gives names such as BoxDiscrete200. GoogleTest needs them unique, and the speed is cut to an
    // integer, so two rows that differ only in a fraction of speed would clash.
    return std::string(info.param.sphere ? "Sphere" : "Box") + modes[static_cast<int>(info.param.mode)] +
           std::to_string(static_cast<int>(info.param.speed));
}

class EnginePhysicsContinuous : public PhysicsScene, public ::testing::WithParamInterface<PanelCase> {
protected:
    // Box and sphere both reach 0.25 from the centre along z, so one set of expected positions
    // serves both. It must not call GetParam, because the TEST_F tests use it too.
    GameObject& Mover(const glm::vec3& position, bool sphere = false) {
        GameObject& mover = Object("mover", position);
        if (sphere)
            AddSphere(mover, 0.25f);
        else
            AddBox(mover, {0.5f, 0.5f, 0.5f});
        Log(mover);
        return mover;
    }
};

TEST_P(EnginePhysicsContinuous, AThinPanelStopsEveryContinuousBody) {
    const PanelCase& c = GetParam();
    Panel("panel", 10.0f);  // 0.1 thick: 9.95 to 10.05
    GameObject& mover = Mover({0, 0, 0}, c.sphere);
    Rigidbody& body = AddBody(mover, {0, 0, c.speed}, c.mode);
    // Enough steps to cover 15 units at full speed, plus one. At 200 a step covers 4 units:
    // ceil(3.75) + 1 = 5 steps.
    Steps(static_cast<int>(std::ceil(15.0f / (c.speed * Step))) + 1);
    if (c.tunnels) {
        EXPECT_THAT(lines, IsEmpty());
        // The far face at 10.05 plus the half size 0.25: the whole body is past the panel.
        EXPECT_GT(Z(mover), 10.3f);
        return;
    }
    // One line although the steps go on after the hit, and none from the panel, which has no log.
    EXPECT_THAT(lines, ElementsAre("mover hit panel"));
    EXPECT_LT(Z(mover) + 0.25f, 9.95f);
    EXPECT_GT(Z(mover) + 0.25f, 9.94f);
    EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-4f);
}

// A row with tunnels set must step clean over the panel: at 200 the centres land on 4, 8 and 12,
// none within 0.3 of 10. Another discrete speed could land in it and fail.
INSTANTIATE_TEST_SUITE_P(Speeds, EnginePhysicsContinuous,
                         ::testing::Values(PanelCase{200, false, CollisionDetectionMode::Discrete, true},
                                           PanelCase{200, true, CollisionDetectionMode::Discrete, true},
                                           PanelCase{10, false, CollisionDetectionMode::Continuous, false},
                                           PanelCase{50, false, CollisionDetectionMode::Continuous, false},
                                           PanelCase{200, false, CollisionDetectionMode::Continuous, false},
                                           PanelCase{1000, false, CollisionDetectionMode::Continuous, false},
                                           PanelCase{10, true, CollisionDetectionMode::Continuous, false},
                                           PanelCase{200, true, CollisionDetectionMode::Continuous, false},
                                           PanelCase{1000, true, CollisionDetectionMode::Continuous, false},
                                           PanelCase{200, false, CollisionDetectionMode::ContinuousSpeculative, false},
                                           PanelCase{200, true, CollisionDetectionMode::ContinuousSpeculative, false}),
                         CaseName);

using EnginePhysicsContinuousTriggers = EnginePhysicsContinuous;

TEST_F(EnginePhysicsContinuousTriggers, TriggersCrossedInOneStepFireInTheOrderMet) {
    // Made far one first, so that the order cannot come from registration.
    Panel("second", 6.0f, 0.1f, true);
    Panel("first", 5.0f, 0.1f, true);
    for (const bool sphere : {false, true}) {
        lines.clear();
        GameObject& mover = Mover({0, 0, 3}, sphere);
        AddBody(mover, {0, 0, 200}, CollisionDetectionMode::Continuous);
        Steps(1);  // 3 to 7 in one step
        // The front, starting at 3.25, meets first after 1.7 units and the back leaves it after
        // 2.3. Second is met only after 2.7, so the first exit comes before the second enter.
        EXPECT_THAT(lines,
                    ElementsAre("mover enter first", "mover exit first", "mover enter second", "mover exit second"))
            << (sphere ? "sphere" : "box");
        // Both passes share one scene, so the box is taken out before the sphere starts from the
        // same place under the same name.
        mover.SetActive(false);
    }
}

TEST_F(EnginePhysicsContinuousTriggers, ADiscreteBodySeesOnlyWhereItLands) {
    Panel("first", 5.0f, 0.1f, true);
    GameObject& mover = Mover({0, 0, 3});
    AddBody(mover, {0, 0, 200});
    // From 3 to 7: the box then spans 6.75 to 7.25, well past first, and the path between is not
    // looked at.
    Steps(1);
    EXPECT_THAT(lines, IsEmpty());
    // Landing inside a trigger enters it.
    Panel("deep", 11.0f, 1.0f, true);
    // From 7 to 11, the middle of deep, which spans 10.5 to 11.5.
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover enter deep"));
}

TEST_F(EnginePhysicsContinuousTriggers, ABodyStoppedByAWallCrossesWhatIsBeforeItAndNothingBehind) {
    Panel("behind", 6.3f, 0.1f, true);
    Panel("wall", 6.0f);
    Panel("gate", 5.0f, 0.1f, true);
    GameObject& mover = Mover({0, 0, 3});
    AddBody(mover, {0, 0, 200}, CollisionDetectionMode::Continuous);
    // The front has 2.7 of its 4 units before the wall face at 5.95. By then the back is at 5.45,
    // clear of the gate, while behind starts at 6.25 and is never reached.
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover enter gate", "mover exit gate", "mover hit wall"));
    EXPECT_LT(Z(mover), 6.0f);
}

TEST_F(EnginePhysicsContinuousTriggers, AKinematicBodyMovedByMovePositionIsSweptToo) {
    Panel("first", 5.0f, 0.1f, true);
    GameObject& mover = Mover({0, 0, 3});
    // No velocity here, so the MovePosition target alone gives the path to sweep.
    Rigidbody& body = AddBody(mover, {}, CollisionDetectionMode::Continuous);
    body.SetIsKinematic(true);
    body.MovePosition({0, 0, 7});
    Steps(1);
    EXPECT_THAT(lines, ElementsAre("mover enter first", "mover exit first"));
    EXPECT_FLOAT_EQ(Z(mover), 7.0f);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
