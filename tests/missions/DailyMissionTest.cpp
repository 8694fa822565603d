// Daily mission records and live missions: what is drawn, how passed walls count, and the one payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "missions/InternalFormDailyMission.h"
#include "missions/MissionsFixture.h"

namespace {

using namespace QuilloTest;

// Draws daily missions and plays them out on the fixture's scene, checking the records the factory
// makes and how live missions count walls. A parameterised suite sets the saved level, loads and
// draws records straight from the generator. The other tests load the scene, report walls through
// Pass and read the result from the mission's record, its completion event and the fixture's list
// of payments. Anything that shapes the draw, such as the level or the form lists, has to be set
// before Load.
struct CountRange {
    int level;
    int min;
    int max;
};

class DailyMissionCountTest : public MissionsFixture, public ::testing::WithParamInterface<CountRange> {};

TEST_P(DailyMissionCountTest, CountsLieInTheLevelsRangeAndReachBothEnds) {
    const auto [level, min, max] = GetParam();
    save.Store().SetLevel(level);
    Load();
    std::set<int> seen;
    // The widest band, 20 to 30, has eleven counts, so with an even draw 400 tries practically
    // cannot miss an end. The scene's fixed seed makes the result repeat.
    for (int draw = 0; draw < 400; ++draw) {
        const auto model = factory->Generator()->GetInternalFormDailyMissionModel(*forms, {});
        ASSERT_TRUE(model);
        seen.insert(model->TotalCount());
        // Ten points a wall: a mission of 14 walls pays 140.
        EXPECT_EQ(model->RewardExperienceValue(), model->TotalCount() * 10);
        EXPECT_EQ(model->CompleteCount(), 0);
        EXPECT_FALSE(model->ReloadDate());
    }
    EXPECT_EQ(*seen.begin(), min);
    EXPECT_EQ(*seen.rbegin(), max);
}

// Both ends of every band of levels.
INSTANTIATE_TEST_SUITE_P(Levels, DailyMissionCountTest,
                         ::testing::Values(CountRange{0, 14, 22}, CountRange{9, 14, 22}, CountRange{10, 20, 30},
                                           CountRange{19, 20, 30}, CountRange{20, 28, 35}, CountRange{29, 28, 35},
                                           CountRange{30, 35, 42}, CountRange{39, 35, 42}, CountRange{40, 42, 50},
                                           CountRange{50, 42, 50}),
                         [](const ::testing::TestParamInfo<CountRange>& info) {
                             // Test names must be unique within the suite, so each level may
                             // appear only once in the list above.
                             return "Level" + std::to_string(info.param.level);
                         });

struct DailyMissionTest : MissionsFixture {};

TEST_F(DailyMissionTest, AFreshSaveGetsThreeMissionsWithThreeFormsAndMarkedUpTexts) {
    Load();
    ASSERT_EQ(container->CurrentMissionCount(), 3);
    const auto used = MissionForms();
    EXPECT_EQ(std::set<InternalForms>(used.begin(), used.end()).size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& model = Model(i);
        std::string upper = forms->Get(*model.InternalForm()).Name();
        std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
        // The form's name is upper-cased inside the tags, so a Cube mission of 20 walls reads
        // "Pass 20 <form>CUBE</form> walls".
        EXPECT_EQ(*model.Description(),
                  "Pass " + std::to_string(model.TotalCount()) + " <form>" + upper + "</form> walls");
    }
    EXPECT_EQ(save.Store().DailyMissionModels()->size(), 3u) << "stored as added";
}

TEST_F(DailyMissionTest, TheUpperCasedNameOfAnOpenRewardFormIsUsed) {
    startForms = {{InternalForms::Cube, "Cube"}};
    // Level 0 opens this form from the start. With Cube passed as already taken below, it is the
    // one form left to draw.
    rewardForms = {{InternalForms::A, "Letter a", 0}};
    missionSettings.maxMissionsCount = 1;
    Load();
    const auto model = factory->Generator()->GetInternalFormDailyMissionModel(*forms, {InternalForms::Cube});
    EXPECT_EQ(model->InternalForm(), InternalForms::A);
    EXPECT_TRUE(std::regex_match(*model->Description(), std::regex("Pass \\d+ <form>LETTER A</form> walls")));
}

TEST_F(DailyMissionTest, WhenEveryOpenFormIsTakenTheDrawEndsWithARepeatedForm) {
    startForms = {{InternalForms::Cube, "Cube"}, {InternalForms::Sphere, "Sphere"}, {InternalForms::Cone, "Cone"}};
    // Without reward forms there are exactly as many forms as places, so the three live missions
    // take them all. A draw that insisted on a free form would then never return.
    rewardForms = {};
    Load();
    const auto used = MissionForms();
    ASSERT_EQ(std::set<InternalForms>(used.begin(), used.end()).size(), 3u);

    const auto model =
        factory->Generator()->GetDailyMissionModel(DailyMissions::Core::DailyMissionType::InternalForm, *container);
    ASSERT_TRUE(model) << "the draw ended";
    EXPECT_NE(std::find(used.begin(), used.end(), *model->InternalForm()), used.end());
}

TEST_F(DailyMissionTest, OnlyWallsOfTheFormCountAndTheCompletingPassPaysOnce) {
    Load();
    auto& model = Model(0);
    const auto form = *model.InternalForm();
    // Live missions hold different forms here, so the second mission's walls must leave the first
    // untouched.
    const auto other = MissionForms()[1];
    int completions = 0;
    Mission(0).OnComplete.Subscribe([&](auto&) { ++completions; });

    Pass(other, 5);
    EXPECT_EQ(model.CompleteCount(), 0);
    Pass(form, model.TotalCount() - 1);
    EXPECT_EQ(model.CompleteCount(), model.TotalCount() - 1);
    EXPECT_TRUE(paid.empty());
    // One wall is missing and four are passed. With a total of 20 the count goes from 19 to 20 and
    // stays there, and the three spare walls neither complete nor pay again.
    Pass(form, 4);
    EXPECT_EQ(model.CompleteCount(), model.TotalCount());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(paid, std::vector<int>{model.RewardExperienceValue()});
    EXPECT_FALSE(static_cast<DailyMissions::InternalFormDailyMission&>(Mission(0)).IsSubscribed());
}

TEST_F(DailyMissionTest, ProgressCarriesAcrossRestarts) {
    Load();
    // These are copies because Restart destroys the scene, and with it the missions they are read
    // from.
    const auto form = *Model(1).InternalForm();
    const int total = Model(1).TotalCount();
    const std::string description = *Model(1).Description();
    const auto oldId = Mission(1).Id();
    Pass(form, 3);

    Restart(Now() + std::chrono::hours(30));
    EXPECT_EQ(Model(1).InternalForm(), form);
    EXPECT_EQ(Model(1).CompleteCount(), 3);
    EXPECT_EQ(Model(1).TotalCount(), total);
    EXPECT_EQ(*Model(1).Description(), description);
    EXPECT_FALSE(Mission(1).Id() == oldId) << "identities are not saved";
    Pass(form, total - 3);
    EXPECT_TRUE(Model(1).IsCompleted());
    // The list of payments outlives the restart, so a single entry also shows that the first three
    // walls paid nothing.
    EXPECT_EQ(paid, std::vector<int>{Model(1).RewardExperienceValue()});
}

TEST_F(DailyMissionTest, ARebuiltCompletedRecordDropsItsSubscriptionAtItsFirstWallWithoutCounting) {
    Load();
    Complete(0);
    const auto form = *Model(0).InternalForm();
    const int total = Model(0).TotalCount();
    // Sixty seconds is well inside the fixture's waiting time of 600, so the completed record
    // comes back instead of a new mission.
    Restart(Now() + std::chrono::seconds(60));  // still waiting for its replacement
    // Complete has already added one payment; clearing it lets the last check see only what the
    // rebuilt mission pays.
    paid.clear();
    auto& rebuilt = static_cast<DailyMissions::InternalFormDailyMission&>(Mission(0));
    ASSERT_TRUE(rebuilt.Model()->IsCompleted());
    EXPECT_TRUE(rebuilt.IsSubscribed());

    Pass(MissionForms()[1]);
    EXPECT_TRUE(rebuilt.IsSubscribed()) << "another form's wall changes nothing";
    Pass(form);
    EXPECT_FALSE(rebuilt.IsSubscribed());
    EXPECT_EQ(rebuilt.Model()->CompleteCount(), total);
    EXPECT_TRUE(paid.empty());
}

}  // namespace
