// The player's picked forms: how they load and repair, the minimum, picking on level-up, and the run's draw.
#include <gtest/gtest.h>

#include <set>

#include "forms/FormsFixture.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using QuilloTest::Forms;
using QuilloTest::FormsScene;
using QuilloTest::FormsSetup;

constexpr InternalForms Cube = InternalForms::Cube, Cone = InternalForms::Cone, Sphere = InternalForms::Sphere,
                        Torus = InternalForms::Torus, Star = InternalForms::Star, H = InternalForms::H,
                        W = InternalForms::W, X = InternalForms::X;

// The saves are a member, so they outlive each scene a test builds, and a test can prepare them
// before the scene loads.
struct InternalFormsPickerTest : ::testing::Test {
    QuilloTest::FormsSaves saves;

    // Six start forms, H opening at level 2 and W at level 3.
    static FormsSetup SixPlusTwo() { return {{Cube, Cone, Sphere, Torus, Star, X}, {{H, 2}, {W, 3}}}; }
};

TEST_F(InternalFormsPickerTest, LoadingRules) {
    // The picks in force and the stored list are checked apart, because a repair is not always
    // written back: a list that is too short is replaced in the store, one with a closed form only
    // in what GetPicked returns.
    struct Case {
        const char* what;
        std::optional<Forms> saved;
        Forms picked;
        std::optional<Forms> storedAfter;
    };
    // No level is set after Reset, so H, which opens at level 2, is closed. The six start forms
    // are also exactly the minimum: six Cubes and a Cone count as 2 and give way, while two Stars
    // and five others count as 6 and are kept.
    const Forms open{Cube, Cone, Sphere, Torus, Star, X};
    const Case cases[] = {
        {"no saved list: every open form, stored", std::nullopt, open, open},
        {"a saved list below the minimum gives way, stored", Forms{Cube, Cone}, open, open},
        {"a valid saved list is kept in its order", Forms{X, Star, Torus, Sphere, Cone, Cube},
         Forms{X, Star, Torus, Sphere, Cone, Cube}, Forms{X, Star, Torus, Sphere, Cone, Cube}},
        {"a saved form no longer open gives way, not stored", Forms{Cube, Cone, Sphere, Torus, Star, H}, open,
         Forms{Cube, Cone, Sphere, Torus, Star, H}},
        {"repeats count once: too few left gives way, stored", Forms{Cube, Cube, Cube, Cube, Cube, Cube, Cone}, open,
         open},
        {"repeats count once: enough left are kept once each", Forms{Star, Star, Cube, Cone, Sphere, Torus, X},
         Forms{Star, Cube, Cone, Sphere, Torus, X}, Forms{Star, Star, Cube, Cone, Sphere, Torus, X}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saves.Reset();
        saves.SetSavedPicks(c.saved);
        FormsScene world(SixPlusTwo(), saves);
        EXPECT_EQ(world.picker->GetPicked(), c.picked);
        // Read after GetPicked, so a write made by loading or by the reading itself would show.
        EXPECT_EQ(saves.SavedPicks(), c.storedAfter);
    }
}

TEST_F(InternalFormsPickerTest, MinimumFallsToTheOpenForms) {
    // The setup still asks for at least 6, but only two forms are open, so the minimum becomes 2
    // and the pair counts as a full pick.
    FormsScene world({{Cube, Cone}, {}}, saves);
    EXPECT_EQ(world.picker->MinPickedCount(), 2);
    EXPECT_EQ(world.picker->GetPicked(), (Forms{Cube, Cone}));
}

TEST_F(InternalFormsPickerTest, PickAndUnpickAroundTheMinimum) {
    saves.SetSavedLevel(3);  // H and W open too
    FormsScene world(SixPlusTwo(), saves);
    int refused = 0;
    world.picker->OnUnpickBetterMin = [&] { ++refused; };
    // Six start forms, H and W are open at level 3, and with no saved list all 8 are picked.
    ASSERT_EQ(world.picker->PickedCount(), 8);

    EXPECT_FALSE(world.picker->Pick(Cube)) << "already picked";
    EXPECT_TRUE(world.picker->Unpick(H));
    EXPECT_TRUE(world.picker->Unpick(W));
    // Each successful unpick is stored at once, and the forms left keep their order.
    EXPECT_EQ(saves.SavedPicks(), (Forms{Cube, Cone, Sphere, Torus, Star, X}));
    EXPECT_FALSE(world.picker->Unpick(Cube)) << "six picked is the minimum";
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(world.picker->Unpick(W)) << "not picked";
    EXPECT_EQ(refused, 1) << "only the minimum calls back";
    EXPECT_EQ(world.picker->PickedCount(), 6);

    EXPECT_TRUE(world.picker->Pick(W));
    EXPECT_EQ(saves.SavedPicks(), (Forms{Cube, Cone, Sphere, Torus, Star, X, W})) << "appended and stored";
    // Picking W made it 7, so one may go again and the count returns to 6.
    EXPECT_TRUE(world.picker->Unpick(Cube)) << "one above the minimum";
}

TEST_F(InternalFormsPickerTest, PickOfAPickedFormStoresNothing) {
    saves.SetSavedPicks(Forms{X, Star, Torus, Sphere, Cone, Cube});
    FormsScene world(SixPlusTwo(), saves);
    // Clearing the store after loading makes any write visible: had the refused pick stored its
    // list, the saved picks would no longer be empty.
    saves.SetSavedPicks(std::nullopt);
    EXPECT_FALSE(world.picker->Pick(Star));
    EXPECT_EQ(saves.SavedPicks(), std::nullopt);
}

TEST_F(InternalFormsPickerTest, ClosedPickGivesWayToTheOpenForms) {
    saves.SetSavedLevel(2);
    saves.SetSavedPicks(Forms{Cube, Cone, Sphere, Torus, Star, X, H});
    FormsScene world(SixPlusTwo(), saves);
    ASSERT_EQ(world.picker->GetPicked(), (Forms{Cube, Cone, Sphere, Torus, Star, X, H}));
    // The scene is not reloaded: GetPicked checks the picks against the level as it stands at the
    // call.
    saves.SetSavedLevel(0);  // the developer panel lowered the level
    EXPECT_EQ(world.picker->GetPicked(), (Forms{Cube, Cone, Sphere, Torus, Star, X}));
    EXPECT_EQ(saves.SavedPicks(), (Forms{Cube, Cone, Sphere, Torus, Star, X, H})) << "not stored by GetPicked";
}

TEST_F(InternalFormsPickerTest, LevelUpPicksTheEarnedFormOnlyWhenItIsTheOneLeft) {
    // At level 1 nothing is unpicked; reaching level 2 opens H, the level's form reward: it joins the picks.
    saves.SetSavedLevel(1);
    {
        // The block ends this scene before saves.Reset() destroys the store its components point
        // to.
        FormsScene world(SixPlusTwo(), saves);
        world.levelData->AddExperience(10);
        ASSERT_EQ(world.levelData->CurrentLevel(), 2);
        EXPECT_EQ(world.picker->GetPicked(), (Forms{Cube, Cone, Sphere, Torus, Star, X, H}));
        EXPECT_EQ(saves.SavedPicks(), (Forms{Cube, Cone, Sphere, Torus, Star, X, H}));
    }
    // With X unpicked before, reaching level 2 leaves two open forms unpicked: nothing is picked.
    saves.Reset();
    saves.SetSavedLevel(1);
    saves.SetSavedPicks(Forms{Cube, Cone, Sphere, Torus, Star, X});
    {
        // Eight is the start form missing from the saved picks. When H opens as well, two open
        // forms are unpicked, so the picks stay at six.
        FormsScene world({{Cube, Cone, Sphere, Torus, Star, X, InternalForms::Eight}, {{H, 2}}}, saves);
        world.levelData->AddExperience(10);
        EXPECT_EQ(world.picker->GetPicked(), (Forms{Cube, Cone, Sphere, Torus, Star, X}));
    }
}

TEST_F(InternalFormsPickerTest, RandomDrawFromThePicks) {
    saves.SetSavedPicks(Forms{X, Star, Torus, Sphere, Cone, Cube});
    FormsScene world(SixPlusTwo(), saves);
    EXPECT_EQ(world.picker->GetRandomOpened(6), (Forms{X, Star, Torus, Sphere, Cone, Cube})) << "all, in picking order";
    EXPECT_EQ(world.picker->GetRandomOpened(9), (Forms{X, Star, Torus, Sphere, Cone, Cube}));
    EXPECT_TRUE(world.picker->GetRandomOpened(0).empty());
    // The order and choice of a smaller draw are random, so only its four different forms are
    // checked, over 20 draws.
    for (int i = 0; i < 20; ++i) {
        const Forms drawn = world.picker->GetRandomOpened(4);
        EXPECT_EQ(std::set<InternalForms>(drawn.begin(), drawn.end()).size(), 4u);
    }
}

TEST_F(InternalFormsPickerTest, RunSetIsFourOfThePicksOrAllOfFewer) {
    {
        // Five open forms lower the minimum to 5, and all five are picked; the run's set then
        // takes four different ones.
        FormsScene world({{Cube, Cone, Sphere, Torus, Star}, {}}, saves);
        world.changer->HandleInitialize();
        const Forms set = world.forms->FormTypes();
        EXPECT_EQ(std::set<InternalForms>(set.begin(), set.end()).size(), 4u);
        // The range check relies on the enum keeping Cone, Sphere and Torus between Cube and Star;
        // a form added between them would pass here unnoticed.
        for (const InternalForms form : set) EXPECT_TRUE(form >= Cube && form <= Star) << "one of the picks";
    }
    saves.Reset();
    {
        // Three picks are fewer than four, so the set is all of them in picking order, with no
        // shuffle and no filling up.
        FormsScene world({{Torus, Cube, Star}, {}}, saves);
        world.changer->HandleInitialize();
        EXPECT_EQ(world.forms->FormTypes(), (Forms{Torus, Cube, Star}));
        EXPECT_EQ(world.forms->FormsCount(), 3);
    }
}

}  // namespace
