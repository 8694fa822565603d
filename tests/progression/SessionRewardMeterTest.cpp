// The run's reward meter: the next level's need and what is still missing, recalculated on every gain.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Scene.h"
#include "progression/LevelData.h"
#include "progression/SessionRewardMeter.h"
#include "progression/TestSaveStore.h"

namespace {

using namespace Quillo;

struct SessionRewardMeterTest : ::testing::Test {
    TestSaveStore save;
    Engine::Scene scene;
    Levels::LevelData* levels = nullptr;
    Rewards::SessionRewardMeter* meter = nullptr;
    // Counts from the end of Build, as the subscription is made after the scene has loaded.
    int calculations = 0;

    void Build(int level, int experience) {
        save.Store().SetLevel(level);
        save.Store().SetExperience(experience);
        scene.Load([&](Engine::Scene& s) {
            levels = &s.CreateObject("Levels").AddComponent<Levels::LevelData>();
            levels->SetSaveDataRepository(&save.Store());
            levels->SetLevelInfos({{0, 0}, {1, 10}, {2, 30}});
            meter = &s.CreateObject("Meter").AddComponent<Rewards::SessionRewardMeter>(nullptr, levels);
        });
        meter->OnMeterCalculate.Subscribe([this] { ++calculations; });
    }
};

// Starting at 4, a gain of 8 makes 12; level 1 costs 10, so 2 carry over and 30 - 2 = 28 are
// missing. The two calculations are one from HandleStart and one from the gain.
TEST_F(SessionRewardMeterTest, FollowsEveryGainFromTheRunStartAndCarriesExperienceOverALevelUp) {
    Build(0, 4);
    meter->HandleStart();
    EXPECT_EQ(meter->RightValue(), 10);
    EXPECT_EQ(meter->RemainingPointsToNextReward(), 6);
    levels->AddExperience(8);  // level 1 with 2 carried
    EXPECT_EQ(meter->RightValue(), 30);
    EXPECT_EQ(meter->RemainingPointsToNextReward(), 28);
    EXPECT_EQ(calculations, 2);

    // Destroying the meter must end its subscription to LevelData, so the next gain leaves the
    // count at 2.
    meter->HandleDestroy();
    levels->AddExperience(1);
    EXPECT_EQ(calculations, 2);
}

// With no next level the need counts as 0, so the remaining points are 0 - 5. A negative value is
// therefore possible here and callers have to expect it.
TEST_F(SessionRewardMeterTest, HasNoRightValueAtTheLastLevel) {
    Build(2, 5);
    meter->HandleStart();
    EXPECT_EQ(meter->RightValue(), std::nullopt);
    EXPECT_EQ(meter->RemainingPointsToNextReward(), -5);
}

// The developer panel writes the store directly, past the bounds a load keeps.
TEST_F(SessionRewardMeterTest, ExperienceAtTheEndOfItsRangeDoesNotOverflowTheMeter) {
    Build(2, 0);
    // Written after Build, because setting up the level table raises a negative experience to 0.
    save.Store().SetExperience(std::numeric_limits<std::int32_t>::min());
    meter->HandleStart();
    // 0 minus the lowest value would be 2147483648, one more than 32 bits can hold, so the result
    // stops at the maximum.
    EXPECT_EQ(meter->RemainingPointsToNextReward(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
