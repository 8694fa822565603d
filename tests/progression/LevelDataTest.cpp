#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "progression/LevelData.h"
#include "progression/TestSaveStore.h"

using Quillo::Levels::LevelData;
using Quillo::Levels::LevelInfo;

namespace {

struct LevelDataTest : ::testing::Test {
    TestSaveStore save;
    Quillo::Repository::SaveDataRepository& Store() { return save.Store(); }
    Quillo::Engine::Scene scene;
    LevelData* levelData = nullptr;
    std::vector<std::string> events;

    void Build(std::vector<LevelInfo> rows, int level = 0, int experience = 0) {
        Store().SetLevel(level);
        Store().SetExperience(experience);
        scene.Load([&](Quillo::Engine::Scene& s) {
            levelData = &s.CreateObject("Levels").AddComponent<LevelData>();
            levelData->SetSaveDataRepository(&save.Store());
            levelData->SetLevelInfos(rows);
        });
        levelData->OnExperienceChange.Subscribe([this](bool isLevelUp) {
            events.push_back(std::string("change:") + (isLevelUp ? "up" : "same") + "@" +
                             std::to_string(Store().Level()) + "/" + std::to_string(Store().Experience()));
        });
        levelData->OnLevelUp.Subscribe([this] { events.push_back("levelUp"); });
    }

    std::pair<int, int> Stored() const { return {levelData->CurrentLevel(), levelData->CurrentExperience()}; }
};

}  // namespace

TEST_F(LevelDataTest, GainsLevelsFromAFreshSaveAsInTheExample) {
    Build({{1, 50}, {2, 80}});
    levelData->AddExperience(30);
    EXPECT_EQ(Stored(), std::make_pair(0, 30));
    levelData->AddExperience(40);
    EXPECT_EQ(Stored(), std::make_pair(1, 20));
    levelData->AddExperience(100);
    EXPECT_EQ(Stored(), std::make_pair(2, 40));
    // Level 2 is the last row: gains only reset the experience, silently.
    levelData->AddExperience(7);
    EXPECT_EQ(Stored(), std::make_pair(2, 0));
    // The store is already written when the events are raised, and the level-up follows the change.
    EXPECT_EQ(events,
              (std::vector<std::string>{"change:same@0/30", "change:up@1/20", "levelUp", "change:up@2/40", "levelUp"}));
}

TEST_F(LevelDataTest, ExactlyTheMissingAmountLevelsUpWithNothingLeft) {
    Build({{0, 0}, {1, 50}}, 0, 20);
    levelData->AddExperience(30);
    EXPECT_EQ(Stored(), std::make_pair(1, 0));
}

TEST_F(LevelDataTest, AtMostOneLevelPerGainAndTheSurplusIsKept) {
    Build({{0, 0}, {1, 10}, {2, 10}, {3, 100}});
    levelData->AddExperience(25);
    // The surplus 15 already reaches level 2's need; it stays until the next non-zero gain.
    EXPECT_EQ(Stored(), std::make_pair(1, 15));
    levelData->AddExperience(1);
    EXPECT_EQ(Stored(), std::make_pair(2, 6));
    EXPECT_EQ(std::count(events.begin(), events.end(), "levelUp"), 2);
}

TEST_F(LevelDataTest, AStoredLevelBelowTheFirstRowLiesBeforeIt) {
    Build({{1, 50}, {2, 80}}, -3, 45);
    ASSERT_TRUE(levelData->GetNextLevel());
    EXPECT_EQ(levelData->GetNextLevel()->Level(), 1);
    EXPECT_EQ(levelData->GetRemainingExperienceForNextLevel(), 5);
    levelData->AddExperience(5);
    EXPECT_EQ(Stored(), std::make_pair(1, 0));
}

// Content shipped with fewer levels, or a hand edit: the player stays at the top instead of dropping to the first
// row at the next gain.
TEST_F(LevelDataTest, AStoredLevelBeyondTheTableIsClampedToTheLastLevelAtLoad) {
    struct Case {
        int level, experience;
        std::pair<int, int> expected;
    };
    for (const auto& c : {Case{7, 45, {2, 45}}, Case{3, -5, {2, 0}}, Case{2, 30, {2, 30}}}) {
        SCOPED_TRACE(c.level);
        Build({{0, 0}, {1, 50}, {2, 80}}, c.level, c.experience);
        EXPECT_EQ(Stored(), c.expected);
        EXPECT_FALSE(levelData->GetNextLevel());
        levelData->AddExperience(10);
        EXPECT_EQ(Stored().first, 2);
    }
}

// An edited file: experience below 0 would take endless walls to make up; above what every level still ahead
// needs, it buys nothing more than one level a gain. The last level has no need, and keeps what it holds.
TEST_F(LevelDataTest, SavedExperienceIsHeldToWhatTheTableCanSpendAtLoad) {
    constexpr int Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    struct Case {
        int level, experience;
        std::pair<int, int> expected;
    };
    for (const auto& c :
         {Case{0, Lowest, {0, 0}}, Case{1, -5, {1, 0}}, Case{-3, -1, {-3, 0}}, Case{0, Highest, {0, 130}},
          Case{1, 81, {1, 80}}, Case{0, 60, {0, 60}}, Case{2, 5000, {2, 5000}}, Case{2, Lowest, {2, 0}}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.experience));
        Build({{0, 0}, {1, 50}, {2, 80}}, c.level, c.experience);
        EXPECT_EQ(Stored(), c.expected);
    }
    // Still one level a gain, up to the last.
    Build({{0, 0}, {1, 50}, {2, 80}}, 0, Highest);
    levelData->AddExperience(1);
    EXPECT_EQ(Stored(), std::make_pair(1, 81));
    levelData->AddExperience(1);
    EXPECT_EQ(Stored(), std::make_pair(2, 2));
}

TEST_F(LevelDataTest, ZeroChangesNothingAndNegativeGainsCountLikeAnyOther) {
    Build({{0, 0}, {1, 50}}, 0, 30);
    levelData->AddExperience(0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Stored(), std::make_pair(0, 30));
    levelData->AddExperience(-10);
    EXPECT_EQ(Stored(), std::make_pair(0, 20));
    EXPECT_EQ(events, std::vector<std::string>{"change:same@0/20"});
}

TEST_F(LevelDataTest, AnEmptyTableNeverGainsALevel) {
    Build({}, 0, 12);
    EXPECT_FALSE(levelData->GetNextLevel());
    EXPECT_FALSE(levelData->GetRemainingExperienceForNextLevel());
    levelData->AddExperience(1000);
    EXPECT_EQ(Stored(), std::make_pair(0, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelDataTest, RowsInAnyOrderGiveTheSameOrderedLevels) {
    Build({{3, 30}, {0, 0}, {2, 20}, {1, 10}, {2, 99}});
    const std::vector<LevelInfo> expected{{0, 0}, {1, 10}, {2, 20}, {2, 99}, {3, 30}};
    EXPECT_EQ(levelData->OrderedLevels(), expected);
    // Lookups take the first row of a level number.
    EXPECT_EQ(levelData->GetInfo(2), LevelInfo(2, 20));
    EXPECT_EQ(levelData->GetNextLevel(1), LevelInfo(2, 20));
    EXPECT_EQ(levelData->GetNextLevel(3), std::nullopt);
    EXPECT_EQ(levelData->GetInfo(9), std::nullopt);
}

TEST_F(LevelDataTest, ReachedLevelsFollowTablePositions) {
    Build({{0, 0}, {1, 10}, {2, 20}});
    EXPECT_TRUE(levelData->IsAchivedLevel(0));
    EXPECT_FALSE(levelData->IsAchivedLevel(1));
    // A level number without a row counts as reached, even on a fresh save.
    EXPECT_TRUE(levelData->IsAchivedLevel(42));
    Store().SetLevel(2);
    EXPECT_TRUE(levelData->IsAchivedLevel(1));
    EXPECT_TRUE(levelData->IsAchivedLevel(2));
}

TEST_F(LevelDataTest, HugeGainsDoNotOverflow) {
    Build({{0, 0}, {1, 10}, {2, 2000000000}}, 1, 2000000000);
    levelData->AddExperience(2000000000);
    EXPECT_EQ(Stored(), std::make_pair(2, 2000000000));
}
