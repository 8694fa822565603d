// Whole runs on the real scene with the automatic player: scoring, switch-form walls, the crash and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "player/PlayerFigureSpawner.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/Figure.h"
#include "player/figures/FigureShard.h"
#include "progression/TestSaveStore.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"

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

// From content/levels.json and content/experience.json, worked out by hand: walls 1-9 pay 1, 10-24 pay 2,
// 25-49 pay 3, 50-99 pay 4 and 100 on pay 5, so 300 walls pay 9 + 30 + 75 + 200 + 1005 = 1319. Levels 1-7
// need 40 + 80 + 110 + 150 + 190 + 220 + 270 = 1060 in all, level 8 another 310: level 7 with 259 left over.
constexpr int LevelAfter300Walls = 7;
constexpr int ExperienceAfter300Walls = 259;

struct WholeRunFixture : ::testing::Test {
    TestSaveStore save;
    Analytics::RecordingPublisherAnalytics analytics;
    SceneSetup::SceneAssets assets{ContentWithTenPickedForms()};

    SceneSetup::SceneOptions AutoOptions(int walls) { return AutoOptions(walls, save); }
    SceneSetup::SceneOptions AutoOptions(int walls, TestSaveStore& stores) {
        SceneSetup::SceneOptions options = stores.Options();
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

    EXPECT_EQ(summary.record, 300);
    EXPECT_EQ(summary.level, LevelAfter300Walls);
    EXPECT_EQ(summary.experience, ExperienceAfter300Walls);

    // The timed save has written the same values to the file.
    const Repository::SaveDataRepository reread(save.Directory());
    EXPECT_EQ(reread.RecordPoints(), 300);
    EXPECT_EQ(reread.Level(), LevelAfter300Walls);
    EXPECT_EQ(reread.Experience(), ExperienceAfter300Walls);
}

TEST_F(WholeRunFixture, EachGameKeepsItsProgressInTheStoresItWasHanded) {
    // One game after the other: the assets' presets serve one scene at a time.
    TestSaveStore other;
    for (auto [stores, walls] : {std::pair<TestSaveStore*, int>{&save, 12}, {&other, 5}}) {
        SceneSetup::GameRunner runner(assets, AutoOptions(walls, *stores), 3);
        runner.Load();
        runner.StartRun();
        EXPECT_EQ(runner.PlayUntilEnd(600.0).record, walls);
        runner.Quit();
    }
    EXPECT_EQ(Repository::SaveDataRepository(save.Directory()).RecordPoints(), 12);
    EXPECT_EQ(Repository::SaveDataRepository(other.Directory()).RecordPoints(), 5);
    EXPECT_EQ(save.Store().AttemptNumber(), 1);
    EXPECT_EQ(other.Store().AttemptNumber(), 1);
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
        SceneSetup::GameRunner runner(assets, AutoOptions(40, fresh), seed);
        runner.Load();
        runner.StartRun();
        const auto summary = runner.PlayUntilEnd(600.0);
        return std::make_tuple(summary.points, summary.level, summary.experience, runner.GameSeconds());
    };
    EXPECT_EQ(play(11), play(11));
}

TEST_F(WholeRunFixture, AWallLimitEndsTheRunAtTheNextWallWhateverItIs) {
    // Wall 70 is a switch-form wall: a limit of 69 ends at it; 70 at the ordinary wall after it; 0 at the
    // first wall. Several seeds, since whether the last form happens to fit the next wall is down to luck.
    struct Case {
        int walls;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{5, 3}, Case{69, 1}, Case{69, 2}, Case{69, 5}, Case{70, 4}}) {
        SCOPED_TRACE(testing::Message() << c.walls << " walls, seed " << c.seed);
        TestSaveStore fresh;
        SceneSetup::GameRunner runner(assets, AutoOptions(c.walls, fresh), c.seed);
        runner.Load();
        runner.StartRun();
        const auto summary = runner.PlayUntilEnd(600.0);
        EXPECT_TRUE(summary.ended);
        EXPECT_EQ(summary.points, c.walls);
    }
}

TEST_F(WholeRunFixture, AfterTheRunHasEndedAFormRequestOrAHitChangesNothing) {
    SceneSetup::GameRunner runner(assets, AutoOptions(5), 3);
    runner.Load();
    int ends = 0;
    runner.Provider().OnEndSession.Subscribe([&] { ++ends; });
    runner.StartRun();
    const auto summary = runner.PlayUntilEnd(600.0);
    ASSERT_TRUE(summary.ended);
    ASSERT_EQ(ends, 1);

    auto* spawner = runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front();
    const Engine::Ref<Figures::Figure> crashed = spawner->SpawnedFigure();
    ASSERT_TRUE(crashed);
    // The player presses every form button, and a shard of the crashed figure touches the panel again.
    for (const auto& model : assets.GameContent().Forms.StartForms) spawner->SpawnFigure(model.InternalForm(), true);
    crashed->Shards().front()->OnWallCollision.Raise();
    for (int frame = 0; frame < 120; ++frame) runner.Tick();

    EXPECT_EQ(spawner->SpawnedFigure(), crashed.Get()) << "no second figure";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(analytics.Count(Analytics::PublisherAnalyticsCall::LevelFail), 1u);
    const auto& store = save.Store();
    EXPECT_EQ(store.Level(), summary.level);
    EXPECT_EQ(store.Experience(), summary.experience) << "the run's experience is paid once";
}

TEST_F(WholeRunFixture, TheSeedChoosesTheWallForms) {
    const auto forms = [this](std::uint64_t seed) {
        TestSaveStore fresh;
        SceneSetup::GameRunner runner(assets, AutoOptions(12, fresh), seed);
        runner.Load();
        runner.StartRun();
        std::vector<Forms::InternalForms> seen;
        auto* detector = runner.GetScene().FindAll<Player::Detectors::WallPassingDetector>().front();
        detector->OnWallPassing.Subscribe([&](Walls::Wall& wall) {
            if (const auto* hole = wall.WallInternalDetail()) seen.push_back(hole->InternalForm());
        });
        runner.PlayUntilEnd(600.0);
        return seen;
    };
    const auto first = forms(1);
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(forms(1), first);
    EXPECT_NE(forms(2), first);
}

}  // namespace
