// The run's statistics as the wall handlers and missions feed them: what each thing paid, the near-miss
// chain, the combo paid at the end, and sums that hold at the 32-bit limit.
#include <gtest/gtest.h>

#include <limits>

#include "missions/ActiveDailyMissionsContainer.h"
#include "walls/WallHandlersFixture.h"

namespace {

using namespace QuilloTest;

// A mission the test completes by hand, paying through the run's adder as a form mission does.
class SteppedMission : public DailyMissions::Core::DailyMission {
public:
    // The reward is ten times the step count, so a mission of 15 steps pays 150 when it completes.
    SteppedMission(Levels::SessionExperienceAdder* adder, int total)
        : DailyMission(nullptr, adder, std::make_shared<DailyMissions::Core::DailyMissionModel>()) {
        Model()->SetTotalCount(total);
        Model()->SetRewardExperienceValue(total * 10);
    }
    // Makes the base class's Increase callable from a test, one unit of progress at a time.
    void Step() { Increase(); }
};

struct SessionSummaryCollectorTest : WallHandlersFixture {
    DailyMissions::Core::ActiveDailyMissionsContainer* missions = nullptr;

    SessionSummaryCollectorTest() {
        missions = &scene.CreateObject("Missions")
                        .AddComponent<DailyMissions::Core::ActiveDailyMissionsContainer>(
                            DailyMissions::Core::ActiveDailyMissionsContainer::Settings{{60}, 3});
        // The container is handed over before HandleStart, so the run begins with its missions
        // already connected.
        statistics->SetActiveDailyMissionsContainer(missions);
        statistics->HandleStart();
    }
    // The near miss has to come before the pass: a wall passed without one breaks the chain.
    void PassWithNearMiss(Walls::Wall& wall) {
        NearMiss(wall);
        FlyThrough(wall);
    }
};

TEST_F(SessionSummaryCollectorTest, EarnedExperienceIsTheSumOfWallsNearMissesMissionsAndTheCombo) {
    FlyThrough(WallAt(0));        // wall 1: 10
    PassWithNearMiss(WallAt(1));  // wall 2: 10 and a near miss 5
    auto owned = std::make_unique<SteppedMission>(experience, 15);
    // The container takes ownership in the next step, so the raw pointer is kept to go on stepping
    // the mission.
    auto* mission = owned.get();
    missions->AddDailyMission(std::move(owned));
    // The 15th step completes the mission; the five after it must not pay again.
    for (int i = 0; i < 20; ++i) mission->Step();  // pays 150 once
    experience->AddExperience(3);                  // anything else paid through the adder counts too
    EXPECT_EQ(statistics->EarnedExperience(), 10 + 15 + 150 + 3) << "the combo is not paid yet";

    statistics->HandleEnd();
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 1);
    EXPECT_EQ(statistics->MaxComboStatistic().Reward, 2);
    EXPECT_EQ(statistics->CompleteDailyMissionsStatistic().Count, 1);
    EXPECT_EQ(statistics->CompleteDailyMissionsStatistic().Reward, 150);
    // The 3 paid directly belong to none of the four statistics, so they are added by hand: 20 + 5
    // + 2 + 150 + 3 = 180.
    EXPECT_EQ(statistics->EarnedExperience(),
              statistics->PassedWallsStatistics().Reward + statistics->SoCloseStatistics().Reward +
                  statistics->MaxComboStatistic().Reward + statistics->CompleteDailyMissionsStatistic().Reward + 3);

    // After the end nothing more is counted, and the values stay readable.
    experience->AddExperience(100);
    auto late = std::make_unique<SteppedMission>(experience, 1);
    auto* lateMission = late.get();
    missions->AddDailyMission(std::move(late));
    lateMission->Step();
    // Still 180: neither the 100 paid directly nor the late mission's 10 is added once the run has
    // ended.
    EXPECT_EQ(statistics->EarnedExperience(), 10 + 15 + 150 + 3 + 2);
    EXPECT_EQ(statistics->CompleteDailyMissionsStatistic().Count, 1);
}

// Two near misses make a chain of 2, the plain third wall sets it to 0, and the fourth starts
// again at 1. The best chain stays 2 while the near-miss count goes on to 3.
TEST_F(SessionSummaryCollectorTest, ABrokenChainRestartsAndTheLongestIsPaidOnceAtTheEnd) {
    PassWithNearMiss(WallAt(0));
    PassWithNearMiss(WallAt(0));
    FlyThrough(WallAt(0));
    EXPECT_EQ(statistics->SoCloseCombo(), 0);
    PassWithNearMiss(WallAt(0));
    EXPECT_EQ(statistics->SoCloseCombo(), 1);
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 2);
    EXPECT_EQ(statistics->SoCloseStatistics().Count, 3);
    const int beforeEnd = statistics->EarnedExperience();

    statistics->HandleEnd();
    // The combo row is worth 2 for each near miss of the longest chain, so 2 * 2 = 4 is paid, and
    // only at the end.
    EXPECT_EQ(statistics->MaxComboStatistic().Reward, 2 * 2);
    EXPECT_EQ(statistics->EarnedExperience(), beforeEnd + 4);

    statistics->HandleStart();
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 0) << "a new run starts from nothing";
    EXPECT_EQ(statistics->EarnedExperience(), 0);
}

// The combo reward is a product with the chain length, so a length of 0 pays nothing and only the
// two walls' 10 each remain.
TEST_F(SessionSummaryCollectorTest, ARunWithoutNearMissesPaysNoCombo) {
    FlyThrough(WallAt(0));
    FlyThrough(WallAt(0));
    statistics->HandleEnd();
    EXPECT_EQ(statistics->MaxComboStatistic().Count, 0);
    EXPECT_EQ(statistics->MaxComboStatistic().Reward, 0);
    EXPECT_EQ(statistics->EarnedExperience(), 20);
}

TEST_F(SessionSummaryCollectorTest, HugeAuthoredRewardsStopAtTheLimitInsteadOfWrapping) {
    constexpr int Max = std::numeric_limits<int>::max();
    auto& huge = scene.CreateObject("HugeRewards").AddComponent<Levels::ExperienceRewardSettings>();
    huge.SetPointsExperienceWall({{1, Max}});
    huge.SetPointsExperienceSoClose({{1, Max}});
    huge.SetPointsExperienceMaxCombo({{0, Max}});
    // Swaps the fixture's reward tables for ones where a single payment already reaches the 32-bit
    // limit.
    experience->SetExperienceRewardSettings(&huge);
    for (int i = 0; i < 3; ++i) PassWithNearMiss(WallAt(0));
    statistics->HandleEnd();
    EXPECT_EQ(statistics->PassedWallsStatistics().Count, 3);
    EXPECT_EQ(statistics->PassedWallsStatistics().Reward, Max);
    EXPECT_EQ(statistics->SoCloseStatistics().Reward, Max);
    // Here the limit is met by multiplication, a chain of 3 times the maximum, while the walls and
    // near misses meet it by repeated addition.
    EXPECT_EQ(statistics->MaxComboStatistic().Reward, Max);
    // The total has to stop at the limit by itself, since each of its three parts is already
    // there.
    EXPECT_EQ(statistics->EarnedExperience(), Max);
}

}  // namespace
