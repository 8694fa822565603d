// Whole runs on the real scene with the automatic player: scoring, switch-form walls, the crash and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "player/PlayerFigureSpawner.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "progression/TestSaveStore.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"

namespace {

using namespace Quillo;

// The shipped content with four reward forms moved to the start forms: ten forms are picked from the
// first run on, so every 70th wall is a switch-form wall.
Content::GameContent ContentWithTenPickedForms() {
    Content::GameContent content = Content::LoadContent(QUILLO_CONTENT_DIR);
    auto& rewards = content.Forms.RewardForms;
    for (int i = 0; i < 4; ++i) {
        content.Forms.StartForms.push_back(rewards.front());
        rewards.erase(rewards.begin());
    }
    // Daily missions pay experience of their own; these runs count what the walls pay.
    content.Missions.MaxMissionsCount = 0;
    return content;
}

// What the level table and the per-wall experience table make of passing walls 1 to n from a fresh save,
// one payment per wall, at most one level per payment.
std::pair<int, int> ExpectedLevelAndExperience(const Content::GameContent& content, int walls) {
    std::map<int, int> needs;
    for (const auto& info : content.Levels) needs[info.Level()] = info.ExperienceNeeded();
    int level = 0;
    int experience = 0;
    for (int point = 1; point <= walls; ++point) {
        const int value = Common::PointsKeyValueExtensions::GetValue(content.Experience.PerWall, point);
        if (value == 0) continue;
        const auto next = needs.upper_bound(level);
        if (next == needs.end()) {
            experience = 0;
            continue;
        }
        if (experience + value < next->second) {
            experience += value;
        } else {
            level = next->first;
            experience = experience + value - next->second;
        }
    }
    return {level, experience};
}

struct WholeRunFixture : ::testing::Test {
    TestSaveStore save;
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneAssets assets{ContentWithTenPickedForms()};

    SceneSetup::SceneOptions AutoOptions(int walls) {
        SceneSetup::SceneOptions options;
        options.autoPlay = true;
        options.autoWallLimit = walls;
        options.publisherAnalytics = &analytics;
        return options;
    }
};

TEST_F(WholeRunFixture, AutomaticPlayerPassesThreeHundredWallsThroughSwitchFormWallsThenCrashes) {
    SceneSetup::GameRunner runner(assets, AutoOptions(300), 7);
    runner.Load();
    int switchWalls = 0;
    std::vector<int> passed;
    auto* detector = runner.GetScene().FindAll<Player::Detectors::WallPassingDetector>().front();
    detector->OnWallPassing.Subscribe([&](Walls::Wall& wall) {
        passed.push_back(wall.Point());
        if (wall.WallType() == Walls::Constructor::WallTypes::SwitchFigure) ++switchWalls;
    });

    runner.StartRun();
    const auto summary = runner.PlayUntilEnd(3600.0);

    ASSERT_TRUE(summary.ended);
    EXPECT_EQ(summary.points, 300);
    EXPECT_EQ(switchWalls, 4) << "walls 70, 140, 210 and 280";
    ASSERT_EQ(passed.size(), 300u);
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(passed[static_cast<std::size_t>(i)], i + 1) << "each wall passed once, in order";

    // The run ended by a real collision: the figure is in loose shards and the failure was reported once.
    auto* figure = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front()->SpawnedFigure();
    ASSERT_NE(figure, nullptr);
    for (const auto& shard : figure->Shards()) EXPECT_TRUE(shard->IsCollided());
    ASSERT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelFail), 1u);
    EXPECT_EQ(analytics.Last(Analytics::PublisherAnalyticsCall::LevelFail)->level->score, 300);

    const auto [level, experience] = ExpectedLevelAndExperience(assets.GameContent(), 300);
    EXPECT_EQ(summary.record, 300);
    EXPECT_EQ(summary.level, level);
    EXPECT_EQ(summary.experience, experience);

    // The timed save has written the same values to the file.
    const Repository::SaveDataRepository reread(
        Repository::SaveDataRepository::Instance().SaveFilePath().parent_path());
    EXPECT_EQ(reread.RecordPoints(), 300);
    EXPECT_EQ(reread.Level(), level);
    EXPECT_EQ(reread.Experience(), experience);
}

TEST_F(WholeRunFixture, RunsAfterAReloadStartFreshAndKeepTheRecord) {
    SceneSetup::GameRunner runner(assets, AutoOptions(12), 3);
    runner.Load();
    const auto first = runner.PlayUntilEnd(0.0);  // nothing started yet: the menu just waits
    EXPECT_FALSE(first.ended);
    runner.StartRun();
    EXPECT_EQ(runner.PlayUntilEnd(600.0).points, 12);

    runner.Reload();
    EXPECT_EQ(runner.Provider().State(), Session::SessionStates::Initialized);
    EXPECT_EQ(runner.PointsCounter().Points(), 0);
    runner.StartRun();
    const auto second = runner.PlayUntilEnd(600.0);
    EXPECT_TRUE(second.ended);
    EXPECT_EQ(second.points, 12);
    EXPECT_EQ(second.record, 12);
    EXPECT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelFail), 2u);
}

TEST_F(WholeRunFixture, SameSeedPlaysTheSameRun) {
    const auto play = [this](std::uint64_t seed) {
        TestSaveStore fresh;
        SceneSetup::GameRunner runner(assets, AutoOptions(40), seed);
        runner.Load();
        runner.StartRun();
        const auto summary = runner.PlayUntilEnd(600.0);
        return std::make_tuple(summary.points, summary.level, summary.experience, runner.GameSeconds());
    };
    EXPECT_EQ(play(11), play(11));
}

}  // namespace
