// Saved mission records a start cannot play as they stand: forms the catalogue lacks, unreadable dates, more
// records than places, rewards beyond any mission's, and dates at the end of time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/CapturedLog.h"
#include "missions/MissionsFixture.h"
#include "repository/SaveDataJson.h"
#include "repository/SaveDataRepository.h"

namespace {

using namespace QuilloTest;
using DailyMissions::Core::DailyMissionModel;
using std::chrono::seconds;
using ::testing::HasSubstr;
using ::testing::SizeIs;

struct SavedMissionsLoadTest : MissionsFixture {
    CapturedLog log;

    static std::shared_ptr<DailyMissionModel> Record(std::optional<InternalForms> form, int complete = 2,
                                                     std::optional<DateTime> date = std::nullopt) {
        auto model = std::make_shared<DailyMissionModel>();
        model->SetInternalForm(form);
        model->SetCompleteCount(complete);
        model->SetTotalCount(20);
        model->SetRewardExperienceValue(200);
        model->SetDescription("Pass 20 walls");
        model->SetReloadDate(date);
        return model;
    }
    // Stores the records as the save file would have given them, before the scene is made.
    void Save(Repository::DailyMissionModelList records) {
        save.Store().SetDailyMissionModels(std::make_shared<Repository::DailyMissionModelList>(std::move(records)));
    }
};

// None of these could ever count a wall, complete or expire: each would hold its place for good.
TEST_F(SavedMissionsLoadTest, ARecordThatCanNeverCountOrExpireIsReplacedInItsPlace) {
    const struct {
        const char* name;
        std::shared_ptr<DailyMissionModel> record;
    } cases[] = {
        {"no form", Record(std::nullopt)},
        {"the form None", Record(InternalForms::None)},
        {"no such form", Record(static_cast<InternalForms>(99))},
        {"a form outside the catalogue", Record(InternalForms::Hourglass)},
        {"an unreadable date", Record(InternalForms::Cone, 2, Repository::SaveDataJson::UnreadableDate)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = Record(InternalForms::Cube), last = Record(InternalForms::Sphere);
        Save({first, c.record, last});
        Load();
        ASSERT_EQ(container->CurrentMissionCount(), 3);
        EXPECT_EQ(Mission(0).Model(), first);
        EXPECT_EQ(Mission(2).Model(), last);
        EXPECT_NE(Mission(1).Model(), c.record);
        EXPECT_NE(forms->TryGet(*Model(1).InternalForm()), nullptr);
        EXPECT_NE(Model(1).InternalForm(), InternalForms::Cube);
        EXPECT_EQ(Model(1).CompleteCount(), 0);
        EXPECT_FALSE(Model(1).ReloadDate());
        scene.reset();
    }
}

// An edited file with a hundred missions would pay a hundred rewards and store them all at every addition.
TEST_F(SavedMissionsLoadTest, OnlyAsManyRecordsAsThereArePlacesAreLoaded) {
    const InternalForms cycle[] = {InternalForms::Cube, InternalForms::Sphere, InternalForms::Cone,
                                   InternalForms::Torus, InternalForms::Star};
    Repository::DailyMissionModelList records;
    records.push_back(nullptr);  // holds no mission: the next record takes the place
    for (int i = 0; i < 100; ++i) records.push_back(Record(cycle[i % 5]));
    Save(records);
    Load();

    ASSERT_EQ(container->CurrentMissionCount(), 3);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Mission(i).Model(), records[i + 1]) << i;
    const auto& stored = save.Store().DailyMissionModels();
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, SizeIs(3));
    EXPECT_THAT(log.lines, ::testing::Contains(HasSubstr("the save holds 101 missions for 3 places")));
}

TEST_F(SavedMissionsLoadTest, SavedRewardsAreHeldToWhatAMissionCanPay) {
    const auto lowest = Record(InternalForms::Cube), highest = Record(InternalForms::Sphere),
               usual = Record(InternalForms::Cone);
    lowest->SetRewardExperienceValue(std::numeric_limits<std::int32_t>::min());
    highest->SetRewardExperienceValue(std::numeric_limits<std::int32_t>::max());
    usual->SetRewardExperienceValue(270);
    Save({lowest, highest, usual});
    Load();

    EXPECT_EQ(Model(0).RewardExperienceValue(), 0);
    EXPECT_EQ(Model(1).RewardExperienceValue(), 500);  // 50 walls, the most any level asks for
    EXPECT_EQ(Model(2).RewardExperienceValue(), 270);
    Complete(0);
    EXPECT_EQ(paid, std::vector<int>{0});
    EXPECT_EQ(levels->CurrentExperience(), 0);
}

// Dates are counted in 64 bits; near the end of what they hold they stop there rather than wrap to the start.
TEST_F(SavedMissionsLoadTest, DatesAtTheEndOfTimeStopThereInsteadOfWrappingRound) {
    const DateTime end = DateTime::max() - seconds(10);
    Save({Record(InternalForms::Cube, 20, DateTime::max()), Record(InternalForms::Sphere)});
    Load(end);
    ASSERT_EQ(container->CurrentMissionCount(), 3);
    EXPECT_EQ(Model(0).ReloadDate(), DateTime::max()) << "waits the longest cooling-off time, held at the end";
    Complete(1);
    EXPECT_EQ(Model(1).ReloadDate(), DateTime::max());
    EXPECT_EQ(DailyMissions::Core::AddSeconds(DateTime::min() + seconds(5), -10), DateTime::min());
}

}  // namespace
