// Form-shaped holes: a panel lets the form of its hole through, blocks the others, or lets every form through.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/PhysicsTestScene.h"

namespace Quillo::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using EnginePhysicsHole = PhysicsScene;

// Sends moving boxes at thin panels across their path and checks what gets through, using the
// scene helpers of the base fixture. Forms are set on the colliders before stepping, and the
// logged contact lines together with the final z tell a pass from a stop. Solid panels compare the
// body's form with the hole's form, while a trigger panel reports contacts even when the two
// match.
TEST_F(EnginePhysicsHole, APanelLetsOnlyItsFormThroughUnlessItPassesAll) {
    struct Case {
        std::string name;
        int bodyForm;
        int holeForm;
        bool passesAll;
        bool blocked;
    };
    // Equal forms pass only when they are not 0: 3 against 3 goes through, 0 against 0 is blocked.
    // With passesAll set, the forms no longer matter.
    const Case cases[] = {
        {"the hole's form passes", 3, 3, false, false},
        {"another form is blocked", 4, 3, false, true},
        {"a figure without a form is blocked", 0, 3, false, true},
        {"a plain panel blocks", 3, 0, false, true},
        {"a plain panel blocks what has no form", 0, 0, false, true},
        {"a pass-all panel lets any form through", 4, 3, true, false},
        {"a pass-all panel lets no form through", 0, 0, true, false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        lines.clear();
        x += 10.0f;  // a lane of its own
        GameObject& panel = Object("panel", {x, 0, 5});
        BoxCollider& panelBox = AddBox(panel, {4, 4, 0.1f});
        panelBox.SetHoleForm(c.holeForm);
        panelBox.SetPassesAllForms(c.passesAll);
        // A figure: a root body with two shards of its own body each, all shards carrying the form.
        GameObject& figure = Object("figure", {x, 0, 0});
        AddBody(figure, {0, 0, 100}, CollisionDetectionMode::Continuous);
        for (const float offset : {-0.3f, 0.3f}) {
            // Centres at x - 0.3 and x + 0.3 with a width of 0.5 leave a gap of 0.1, so the shards
            // do not touch each other.
            GameObject& shard = Object("shard", {x + offset, 0, 0}, &figure);
            AddBox(shard, {0.5f, 0.5f, 0.5f}).SetBodyForm(c.bodyForm);
            // At 2 units a step the ends fall at z = 4 and z = 6, both clear of the panel (4.95 to
            // 5.05), so the hit has to be found along the path.
            AddBody(shard, {0, 0, 100}, CollisionDetectionMode::Continuous);
            Log(shard);
        }
        Steps(5);  // 10 units: through the panel at 5, or stopped by it
        if (c.blocked) {
            EXPECT_THAT(lines, ElementsAre("shard hit panel", "shard hit panel")) << c.name;
            for (const auto& shard : figure.Children()) EXPECT_LT(Z(*shard), 5.0f) << c.name;
        } else {
            EXPECT_THAT(lines, IsEmpty()) << c.name;
            for (const auto& shard : figure.Children()) EXPECT_NEAR(Z(*shard), 10.0f, 1e-3f) << c.name;
        }
    }
}

TEST_F(EnginePhysicsHole, TriggersIgnoreTheHoleRule) {
    GameObject& gate = Panel("gate", 5.0f, 0.1f, true);
    // The same form on gate and mover would let the mover through a solid panel without a line.
    gate.GetComponent<BoxCollider>()->SetHoleForm(3);
    GameObject& mover = Object("mover", {0, 0, 0});
    AddBox(mover, {0.5f, 0.5f, 0.5f}).SetBodyForm(3);
    AddBody(mover, {0, 0, 100}, CollisionDetectionMode::Continuous);
    Log(mover);
    Steps(5);
    EXPECT_THAT(lines, ElementsAre("mover enter gate", "mover exit gate"));
}

TEST_F(EnginePhysicsHole, ChangingTheFormMidRunTakesEffectAtTheNextStep) {
    GameObject& panel = Panel("panel", 5.0f);
    panel.GetComponent<BoxCollider>()->SetHoleForm(3);
    GameObject& mover = Object("mover", {0, 0, 0});
    BoxCollider& box = AddBox(mover, {0.5f, 0.5f, 0.5f});
    box.SetBodyForm(4);
    AddBody(mover, {0, 0, 10}, CollisionDetectionMode::Continuous);
    Log(mover);
    Steps(20);  // to 4.0, short of the panel
    // With form 4 the mover would be stopped near 4.7, where its front meets the panel's face at
    // 4.95. Reaching 8.0 shows the new form is used.
    box.SetBodyForm(3);
    Steps(20);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_NEAR(Z(mover), 8.0f, 1e-3f);
}

}  // namespace
}  // namespace Quillo::Engine::Testing
