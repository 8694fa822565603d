// The unique hole rule: forms of the run's set, never the previous wall's while the set has two or more.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "forms/definers/UniqueInternalFormDefiner.h"
#include "walls/WallConstructionFixture.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using Walls::Constructor::Presets::WallPreset;

struct UniqueInternalFormDefinerTest : ::testing::Test {
    // Builds the walls one after another with one preset in one scene, so each wall has the one
    // before it as its neighbour, and returns their hole forms in building order.
    static std::vector<InternalForms> HoleForms(const std::vector<InternalForms>& set, int walls,
                                                std::uint64_t seed = 7) {
        QuilloTest::WallConstructionScene world(seed);
        WallPreset preset;
        preset.SetInternalFormDefiner(std::make_unique<Forms::Definers::UniqueInternalFormDefiner>());
        preset.Initialize(*world.objectsInScene);
        // The set is given after the preset is initialized, so the definer has to read it when a
        // wall is built, not keep a copy from Initialize.
        world.forms->Initialize(set);
        std::vector<InternalForms> holes;
        for (int i = 0; i < walls; ++i) holes.push_back(world.Build(preset).WallInternalDetail()->InternalForm());
        return holes;
    }
};

TEST_F(UniqueInternalFormDefinerTest, NeighboursNeverShareAForm) {
    const std::vector<std::vector<InternalForms>> sets{
        {InternalForms::Cube, InternalForms::Cone},
        {InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::Torus}};
    for (const auto& set : sets) {
        // With two forms the 200 walls must strictly alternate; with four, each wall has three
        // forms to choose from.
        const auto holes = HoleForms(set, 200);
        for (std::size_t i = 1; i < holes.size(); ++i) ASSERT_NE(holes[i], holes[i - 1]) << "wall " << i + 1;
        EXPECT_EQ(std::set<InternalForms>(holes.begin(), holes.end()), std::set<InternalForms>(set.begin(), set.end()))
            << "every form of the set turns up, and nothing else";
    }
}

TEST_F(UniqueInternalFormDefinerTest, OneFormSetRepeatsIt) {
    EXPECT_EQ(HoleForms({InternalForms::Star}, 5), std::vector<InternalForms>(5, InternalForms::Star));
}

TEST_F(UniqueInternalFormDefinerTest, FirstWallMayTakeAnyForm) {
    std::set<InternalForms> firsts;
    // A new seed builds a new scene with a single wall, so no previous form limits the choice;
    // over 30 seeds each of the three forms should come first at least once.
    for (std::uint64_t seed = 1; seed <= 30; ++seed)
        firsts.insert(HoleForms({InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere}, 1, seed).front());
    EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(UniqueInternalFormDefinerTest, EmptySetOrStaleSceneGivesNoForm) {
    // Declared outside the block so that it outlives the scene it was initialized with. It is not
    // initialized again for the next scene, and must answer None without reaching into the
    // destroyed one.
    Forms::Definers::UniqueInternalFormDefiner definer;
    {
        QuilloTest::WallConstructionScene world;
        definer.Initialize(*world.objectsInScene);
        EXPECT_EQ(definer.Define(world.NewWall()), InternalForms::None) << "no set given yet";
    }
    QuilloTest::WallConstructionScene next;
    EXPECT_EQ(definer.Define(next.NewWall()), InternalForms::None) << "the old scene's set reads as none";
}

}  // namespace
