/*
 * Checks the form catalogue: which forms are open at a level, random draws from the open ones, and
 * lookup by form. Each test starts with Build, which writes the level to the save store and then
 * loads a scene whose InternalFormData gets start forms, rewards and a LevelData reading that
 * store. The store stays shared after loading, so a test can raise the level and see more forms
 * open without a rebuild. FormsOf turns the returned record pointers into plain lists for
 * comparing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "forms/InternalFormData.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"

using namespace Quillo::Forms;

namespace {

using Forms = std::vector<InternalForms>;

Forms FormsOf(const std::vector<const InternalFormModel*>& models) {
    Forms forms;
    for (const auto* model : models) forms.push_back(model->InternalForm());
    return forms;
}

struct InternalFormDataTest : ::testing::Test {
    TestSaveStore save;
    Quillo::Repository::SaveDataRepository& Store() { return save.Store(); }
    // The fixed seed makes the scene's randomness repeat from run to run.
    Quillo::Engine::Scene scene{7};
    InternalFormData* data = nullptr;

    // Start forms Cube, Cone, Sphere; rewards Torus@3, A@1, Z@3, Star@5.
    void Build(int level,
               std::vector<InternalFormModel> start = {
                   {InternalForms::Cube, "Cube"}, {InternalForms::Cone, "Cone"}, {InternalForms::Sphere, "Sphere"}}) {
        Store().SetLevel(level);
        Store().SetExperience(0);
        scene.Load([&](Quillo::Engine::Scene& s) {
            auto& object = s.CreateObject("Forms");
            auto& levels = object.AddComponent<Quillo::Levels::LevelData>();
            levels.SetSaveDataRepository(&save.Store());
            // Each level that a reward opens at or that a test sets has an entry here; 2 and 4 are
            // left out.
            levels.SetLevelInfos({{0, 0}, {1, 10}, {3, 10}, {5, 10}});
            data = &object.AddComponent<InternalFormData>();
            data->SetStartForms(start);
            data->SetFormsRewards({{InternalForms::Torus, "Torus", 3},
                                   {InternalForms::A, "A", 1},
                                   {InternalForms::Z, "Z", 3},
                                   {InternalForms::Star, "Star", 5}});
            data->SetLevelData(&levels);
        });
    }
};

}  // namespace

TEST_F(InternalFormDataTest, OpenFormsFollowTheLevel) {
    Build(0);
    EXPECT_EQ(FormsOf(data->GetAllOpened(false)),
              (Forms{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere}));
    Store().SetLevel(3);  // a reward opening at exactly the current level is open
    EXPECT_EQ(FormsOf(data->GetAllOpened(false)),
              (Forms{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere, InternalForms::Torus,
                     InternalForms::A, InternalForms::Z}));
    // Sorted by opening level, stable for Torus and Z at level 3.
    EXPECT_EQ(FormsOf(data->GetAllOpened(true)), (Forms{InternalForms::Cube, InternalForms::Cone, InternalForms::Sphere,
                                                        InternalForms::A, InternalForms::Torus, InternalForms::Z}));
}

TEST_F(InternalFormDataTest, OpenedListsAreIndependentCopies) {
    Build(5);
    auto first = data->GetAllOpened(false);
    const auto second = data->GetAllOpened(false);
    first.clear();
    // Three start forms and four rewards make 7, all open at level 5. Clearing the first list must
    // touch neither the second nor the catalogue.
    EXPECT_EQ(second.size(), 7u);
    EXPECT_EQ(data->GetAllOpened(false).size(), 7u);
    EXPECT_EQ(data->GetAll().size(), 7u);
}

TEST_F(InternalFormDataTest, RandomPickOfAtLeastAllOpenFormsIsTheFixedCandidateOrder) {
    Build(3);
    // Rewards come first and start forms after them, each in authored order, unlike
    // GetAllOpened(false), which begins with the start forms.
    const Forms candidates{InternalForms::Torus, InternalForms::A,    InternalForms::Z,
                           InternalForms::Cube,  InternalForms::Cone, InternalForms::Sphere};
    // Six forms are open at level 3, so asking for 6 or for 9 gives them all, unshuffled.
    EXPECT_EQ(FormsOf(data->GetRandomOpened(6)), candidates);
    EXPECT_EQ(FormsOf(data->GetRandomOpened(9)), candidates);
    EXPECT_TRUE(data->GetRandomOpened(0).empty());
    EXPECT_TRUE(data->GetRandomOpened(-3).empty());
}

TEST_F(InternalFormDataTest, RandomPickDrawsDistinctOpenFormsUniformly) {
    Build(3);
    std::map<InternalForms, int> seen;
    for (int draw = 0; draw < 600; ++draw) {
        const auto picked = FormsOf(data->GetRandomOpened(2));
        ASSERT_EQ(picked.size(), 2u);
        ASSERT_NE(picked[0], picked[1]);
        for (const auto form : picked) ++seen[form];
    }
    ASSERT_EQ(seen.size(), 6u);  // only open forms, Star (level 5) never
    // 600 draws of 2 make 1200 picks, about 200 for each of the six forms; 120 leaves wide room
    // for chance but catches a clear bias.
    for (const auto& [form, count] : seen) EXPECT_GT(count, 120) << ToString(form);
}

TEST_F(InternalFormDataTest, GetFindsCatalogueRecords) {
    Build(0);
    EXPECT_EQ(data->Get(InternalForms::Star).Name(), "Star");  // closed forms are in the catalogue too
    const Forms asked{InternalForms::Z, InternalForms::Cube};
    EXPECT_EQ(FormsOf(data->Get(asked)), asked);
    // A form outside the catalogue gives null from TryGet but throws from Get, so Get is for forms
    // known to be authored.
    EXPECT_EQ(data->TryGet(InternalForms::Blob), nullptr);
    EXPECT_THROW(data->Get(InternalForms::Blob), std::out_of_range);
    // The cast succeeds only if the catalogue hands out the reward record itself and not a copy
    // cut down to InternalFormModel.
    const auto* reward = dynamic_cast<const InternalFormReward*>(&data->Get(InternalForms::Torus));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->OpeningLevel(), 3);
    EXPECT_EQ(reward->RewardType(), Quillo::Rewards::RewardType::Shape);
}

TEST_F(InternalFormDataTest, AFormAuthoredTwiceKeepsItsFirstRecord) {
    // The log sink is emptied just while the repeated form is built, then put back so later tests
    // log as before.
    const auto previous = Quillo::Engine::Log::SetSink({});
    Build(0, {{InternalForms::Cube, "First"}, {InternalForms::Cube, "Second"}});
    Quillo::Engine::Log::SetSink(previous);
    EXPECT_EQ(data->Get(InternalForms::Cube).Name(), "First");
}
