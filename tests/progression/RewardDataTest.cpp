/*
 * Checks how forms, wall skins and colour palettes are merged into one reward list, and how that
 * list is searched by level. Build writes the player's level to a temporary store and wires a
 * level table, a form catalogue and the reward list together on one scene object, with fakes in
 * place of the skins and palettes. The tests then read the merged order, look up a level, or ask
 * for the next reward, whose answer follows the level in the store at the moment of the call. The
 * list holds pointers, so the records behind it must stay where they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/TestSaveStore.h"

using namespace Quillo::Rewards;
using Quillo::Forms::InternalFormReward;
using Quillo::Forms::InternalForms;

namespace {

// Stands in for the skin and palette records.
class FakeReward : public IReward {
public:
    // The type is written with its namespace because the method RewardType hides the enum's short
    // name inside this class.
    FakeReward(Quillo::Rewards::RewardType type, int level, std::string name)
        : _type(type), _level(level), _name(std::move(name)) {}
    Quillo::Rewards::RewardType RewardType() const override { return _type; }
    std::int32_t OpeningLevel() const override { return _level; }
    const std::shared_ptr<const Quillo::Engine::Texture>& Icon() const override { return _icon; }
    const std::shared_ptr<const Quillo::Engine::Texture>& Icon3D() const override { return _icon; }
    const std::string& Name() const override { return _name; }

private:
    Quillo::Rewards::RewardType _type;
    int _level;
    std::string _name;
    // Stays null, but it has to exist as a member because both icon getters return a reference.
    std::shared_ptr<const Quillo::Engine::Texture> _icon;
};

struct RewardDataTest : ::testing::Test {
    // Declared before the scene so that it is destroyed after it: the components inside the scene
    // keep a pointer to this store.
    TestSaveStore save;
    Quillo::Repository::SaveDataRepository& Store() { return save.Store(); }
    Quillo::Engine::Scene scene;
    RewardData* rewards = nullptr;
    // The skins and palettes are fixture members because the reward list takes their addresses,
    // which must stay valid after Build returns.
    FakeReward skin3{RewardType::Skin, 3, "skin3"};
    FakeReward skin6{RewardType::Skin, 6, "skin6"};
    FakeReward palette3{RewardType::ColorPallete, 3, "palette3"};
    FakeReward palette1{RewardType::ColorPallete, 1, "palette1"};

    // Level 6 is the last row of the table, so it is the one level with nothing after it. With
    // withOthers false the skin and palette lists are never set, which leaves the forms as the
    // only source.
    void Build(int level, std::vector<InternalFormReward> forms, bool withOthers = true) {
        Store().SetLevel(level);
        Store().SetExperience(0);
        scene.Load([&](Quillo::Engine::Scene& s) {
            auto& object = s.CreateObject("Rewards");
            auto& levels = object.AddComponent<Quillo::Levels::LevelData>();
            levels.SetSaveDataRepository(&save.Store());
            levels.SetLevelInfos({{0, 0}, {1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}});
            auto& formData = object.AddComponent<Quillo::Forms::InternalFormData>();
            formData.SetFormsRewards(std::move(forms));
            formData.SetLevelData(&levels);
            rewards = &object.AddComponent<RewardData>();
            rewards->SetFormData(&formData);
            rewards->SetLevelData(&levels);
            if (withOthers) {
                rewards->SetWallSkinRewards({&skin6, &skin3});
                rewards->SetColorPalleteRewards({&palette3, &palette1});
            }
        });
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto* reward : rewards->Rewards()) names.push_back(reward->Name());
        return names;
    }
};

// The rows stand out of level order, as the skins and palettes do in Build, so the sorted result
// cannot come from the input order.
const std::vector<InternalFormReward> Forms{
    {InternalForms::Z, "Z3", 3}, {InternalForms::A, "A2", 2}, {InternalForms::Torus, "Torus5", 5}};

}  // namespace

// Level 3 is the tie: a form, a skin and a palette all open there and come out in that order,
// although skin6 was handed over before skin3.
TEST_F(RewardDataTest, MergesByOpeningLevelWithFormsThenSkinsThenPalettesOnTies) {
    Build(0, Forms);
    EXPECT_EQ(Names(), (std::vector<std::string>{"palette1", "A2", "Z3", "skin3", "palette3", "Torus5", "skin6"}));
    // The list points at the catalogue's own records.
    const auto* formData = scene.FindAll<Quillo::Forms::InternalFormData>().front();
    // A2 is at index 1 in both lists. Comparing addresses shows that the catalogue keeps its own
    // order and that its records are not copied.
    EXPECT_EQ(rewards->Rewards()[1], &formData->FormsRewards()[1]);
}

TEST_F(RewardDataTest, GetByLevelGivesTheFirstRewardOfThatLevel) {
    Build(0, Forms);
    ASSERT_NE(rewards->GetByLevel(3), nullptr);
    EXPECT_EQ(rewards->GetByLevel(3)->Name(), "Z3");
    EXPECT_EQ(rewards->GetByLevel(3)->RewardType(), RewardType::Shape);
    EXPECT_EQ(rewards->GetByLevel(6)->RewardType(), RewardType::Skin);
    // The lookup wants an exact match: level 4 gives null and does not move on to Torus at 5.
    EXPECT_EQ(rewards->GetByLevel(4), nullptr);
}

TEST_F(RewardDataTest, AnEmptyListAnswersNone) {
    Build(0, {}, false);
    EXPECT_TRUE(rewards->Rewards().empty());
    EXPECT_EQ(rewards->GetByLevel(0), nullptr);
    EXPECT_EQ(rewards->GetNext<InternalFormReward>(), nullptr);
}

// GetNext starts at the level after the stored one and returns the first reward of the requested
// type that opens there or later. The store is changed between calls without a rebuild, so nothing
// may be cached from the load.
TEST_F(RewardDataTest, NextFormRewardSkipsOtherKindsAndEarlierLevels) {
    Build(2, Forms);  // next level 3: Z opens exactly there
    ASSERT_NE(rewards->GetNext<InternalFormReward>(), nullptr);
    EXPECT_EQ(rewards->GetNext<InternalFormReward>()->InternalForm(), InternalForms::Z);
    Store().SetLevel(3);  // next level 4: skips skin3/palette3 and Z, gives Torus at 5
    EXPECT_EQ(rewards->GetNext<InternalFormReward>()->InternalForm(), InternalForms::Torus);
    EXPECT_EQ(rewards->GetNext<IReward>()->Name(), "Torus5");
    Store().SetLevel(5);  // next level 6 has only a skin
    EXPECT_EQ(rewards->GetNext<InternalFormReward>(), nullptr);
    EXPECT_EQ(rewards->GetNext<IReward>()->Name(), "skin6");
    Store().SetLevel(6);  // the last level has no next level
    EXPECT_EQ(rewards->GetNext<IReward>(), nullptr);
}
