// The reward hole rule: the form the player earns next, whatever the wall.
#include <gtest/gtest.h>

#include "forms/FormsFixture.h"
#include "forms/definers/RewardInternalFormDefiner.h"
#include "walls/WallConstructionFixture.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;

struct RewardInternalFormDefinerTest : ::testing::Test {
    QuilloTest::FormsSaves saves;
};

TEST_F(RewardInternalFormDefinerTest, NextFormRewardFromTheNextLevelOn) {
    struct Case {
        int level;
        InternalForms expected;
    };
    // H opens at 2, W at 4; levels 0 to 5.
    const Case cases[] = {
        {0, InternalForms::H},     // next level 1: H is the first form reward at or after it
        {1, InternalForms::H},     // next level 2: H opens exactly there
        {2, InternalForms::W},     // next level 3: H lies behind
        {4, InternalForms::Cone},  // next level 5: no form reward ahead, the set's first form
        {5, InternalForms::Cone},  // the last level has no next level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        saves.SetSavedLevel(c.level);
        QuilloTest::FormsScene world(
            {{InternalForms::Cube, InternalForms::Cone}, {{InternalForms::H, 2}, {InternalForms::W, 4}}, 6}, saves);
        world.forms->Initialize({InternalForms::Cone, InternalForms::Cube});
        Forms::Definers::RewardInternalFormDefiner definer;
        definer.Initialize(*world.objectsInScene);
        QuilloTest::WallConstructionScene walls;
        EXPECT_EQ(definer.Define(walls.NewWall()), c.expected);
    }
}

}  // namespace
