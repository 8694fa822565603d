/*
 * Checks what a run pays for walls, near misses and combos, and in which order the payment is
 * announced. Build gives the adder three threshold tables and a level table, then records the
 * events of both components in one list, so their order across the two can be compared. Each
 * payment goes through LevelData into the store first, and only then does the adder report the
 * amount.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/TestSaveStore.h"

using namespace Quillo::Levels;

namespace {

struct SessionExperienceAdderTest : ::testing::Test {
    TestSaveStore save;
    Quillo::Repository::SaveDataRepository& Store() { return save.Store(); }
    Quillo::Engine::Scene scene;
    LevelData* levelData = nullptr;
    SessionExperienceAdder* adder = nullptr;
    std::vector<std::string> events;

    void Build(std::vector<LevelInfo> rows, int level = 0, int experience = 0) {
        Store().SetLevel(level);
        Store().SetExperience(experience);
        scene.Load([&](Quillo::Engine::Scene& s) {
            auto& object = s.CreateObject("Progression");
            levelData = &object.AddComponent<LevelData>();
            levelData->SetSaveDataRepository(&save.Store());
            levelData->SetLevelInfos(rows);
            auto& settings = object.AddComponent<ExperienceRewardSettings>();
            // The rows are out of order on purpose of the lookup: the row with the highest
            // threshold not above the count applies, so 9 walls pay 1, 10 pay 2 and 70 pay 4.
            settings.SetPointsExperienceWall({{10, 2}, {1, 1}, {50, 4}});
            settings.SetPointsExperienceSoClose({{1, 3}, {25, 6}});
            settings.SetPointsExperienceMaxCombo({{0, 1}, {30, 5}});
            adder = &object.AddComponent<SessionExperienceAdder>();
            adder->SetLevelData(levelData);
            adder->SetExperienceRewardSettings(&settings);
        });
        levelData->OnExperienceChange.Subscribe([this](bool up) { events.push_back(up ? "change:up" : "change"); });
        levelData->OnLevelUp.Subscribe([this] { events.push_back("levelUp"); });
        adder->OnAddExperience.Subscribe([this](int amount) {
            // The experience is read from the store while the event is being raised, which shows
            // whether the payment had already been written.
            events.push_back("added " + std::to_string(amount) + "@" + std::to_string(Store().Experience()));
        });
    }
};

}  // namespace

TEST_F(SessionExperienceAdderTest, PaysByTheTablesThenReports) {
    // The need of 1000 is far above the 52 paid in total, so no level-up takes anything from the
    // sum checked at the end.
    Build({{0, 0}, {1, 1000}});
    EXPECT_EQ(adder->AddForPassingWall(1), 1);
    EXPECT_EQ(adder->AddForPassingWall(9), 1);
    EXPECT_EQ(adder->AddForPassingWall(10), 2);
    EXPECT_EQ(adder->AddForPassingWall(70), 4);
    EXPECT_EQ(adder->AddForSoClose(24), 3);
    EXPECT_EQ(adder->AddForSoClose(25), 6);
    // The combo table is keyed by walls passed; its value is paid per near miss of the best combo.
    EXPECT_EQ(adder->AddForCombo(29, 4), 4);
    // From 30 walls the combo row is worth 5, and 4 near misses make 20; at 29 walls the row is
    // still worth 1.
    EXPECT_EQ(adder->AddForCombo(30, 4), 20);
    adder->AddExperience(11);
    EXPECT_EQ(Store().Experience(), 1 + 1 + 2 + 4 + 3 + 6 + 4 + 20 + 11);
    // Each payment reaches the store before it is reported.
    EXPECT_EQ(events.at(0), "change");
    EXPECT_EQ(events.at(1), "added 1@1");
}

// LevelData ignores a gain of 0 and raises no change event, while the adder raises its own event
// regardless.
TEST_F(SessionExperienceAdderTest, ZeroIsReportedButChangesNothing) {
    Build({{0, 0}, {1, 1000}}, 0, 5);
    adder->AddExperience(0);
    EXPECT_EQ(Store().Experience(), 5);
    EXPECT_EQ(events, std::vector<std::string>{"added 0@5"});
}

// At the last level a gain resets the stored 3 to 0 without a change event. The return value and
// the report still carry the 2 that was paid.
TEST_F(SessionExperienceAdderTest, AtTheLastLevelTheAmountIsStillReported) {
    Build({{0, 0}, {1, 10}}, 1, 3);
    EXPECT_EQ(adder->AddForPassingWall(10), 2);
    EXPECT_EQ(Store().Experience(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"added 2@0"});
}

// The 3 points exceed the need of 2, so level 1 starts with 1 left over, the value the report
// sees.
TEST_F(SessionExperienceAdderTest, ALevelUpIsAnnouncedBeforeThePayment) {
    Build({{0, 0}, {1, 2}});
    adder->AddForSoClose(1);
    EXPECT_EQ(events, (std::vector<std::string>{"change:up", "levelUp", "added 3@1"}));
}
