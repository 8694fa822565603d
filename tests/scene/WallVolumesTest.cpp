// The wall template's volumes on the real scene: each fires once per wall in track order, and the near-miss
// zone covers the last moments before the figure meets the panel.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "analytics/RecordingPublisherAnalytics.h"
#include "content/ContentLoader.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/figures/FigurePosition.h"
#include "progression/SessionSummaryCollector.h"
#include "progression/TestSaveStore.h"
#include "scene/GameRunner.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"

namespace {

using namespace Quillo;
using Walls::Wall;
using Walls::WallTriggers;

struct WallVolumesFixture : ::testing::Test {
    TestSaveStore save;
    SceneSetup::SceneAssets assets{Content::LoadContent(QUILLO_CONTENT_DIR)};
    SceneSetup::GameRunner runner{assets, save.Options(), 5};
    std::map<int, std::vector<WallTriggers>> fired;  // by wall number, in firing order

    void Watch(Wall& wall) {
        for (auto* trigger : {wall.BeforeWallTriggerCollider(), wall.SoCloseWallTriggerCollider(),
                              wall.PassWallTriggerCollider(), wall.AfterWallTriggerCollider()}) {
            const WallTriggers type = trigger->Type();
            trigger->OnTriggered.Subscribe([this, type](Wall& w) { fired[w.Point()].push_back(type); });
        }
    }
    void SetUp() override {
        runner.Load();
        auto& scene = runner.GetScene();
        for (Wall* wall : Container().Container()) Watch(*wall);
        scene.FindAll<Walls::Core::SessionWallSpawner>().front()->OnWallSpawn.Subscribe([this](Wall& w) { Watch(w); });
        runner.StartRun();
    }
    Walls::Core::SpawnedWallContainer& Container() {
        return *runner.GetScene().FindAll<Walls::Core::SpawnedWallContainer>().front();
    }
    Player::PlayerFigureSpawner& Spawner() { return *runner.GetScene().FindAll<Player::PlayerFigureSpawner>().front(); }
    float FigureZ() {
        return runner.GetScene().FindAll<Figures::FigurePosition>().front()->GetTransform().Position().z;
    }
    Statistics::SessionSummaryCollector& Statistics() {
        return *runner.GetScene().FindAll<Statistics::SessionSummaryCollector>().front();
    }
    Wall* WallNumber(int point) {
        for (Wall* wall : Container().Container())
            if (wall->Point() == point) return wall;
        return nullptr;
    }
    void FlyTo(float z) {
        while (FigureZ() < z && runner.Provider().State() == Session::SessionStates::Started) runner.Tick();
    }
    // Flies until the figure's centre reaches z, then the player takes the form of that wall.
    void TakeFormAt(int point, float z) {
        Wall* wall = WallNumber(point);
        ASSERT_NE(wall, nullptr);
        const Forms::InternalForms form = wall->WallInternalDetail()->InternalForm();
        FlyTo(z);
        ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started) << "the run ended before wall " << point;
        // A player request of the form the figure already has does nothing; take another one first.
        if (Spawner().SpawnedFigure()->InternalForm() == form)
            Spawner().SpawnFigure(form == Forms::InternalForms::Cube ? Forms::InternalForms::Sphere
                                                                     : Forms::InternalForms::Cube);
        Spawner().SpawnFigure(form, true);
    }
};

TEST_F(WallVolumesFixture, EachVolumeFiresOnceInTrackOrder) {
    // Before the near-miss zone of each wall: no near misses, just passes.
    for (int point = 1; point <= 6; ++point) TakeFormAt(point, 20.0f * point - 6.0f);
    FlyTo(20.0f * 6 + 5.0f);
    ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started);
    for (int point = 1; point <= 6; ++point)
        EXPECT_EQ(fired[point],
                  (std::vector<WallTriggers>{WallTriggers::Before, WallTriggers::Pass, WallTriggers::After}))
            << "wall " << point;
    EXPECT_EQ(Statistics().PassedWallsStatistics().Count, 6);
    EXPECT_EQ(Statistics().SoCloseStatistics().Count, 0);
}

TEST_F(WallVolumesFixture, TakingTheFormInsideTheZoneIsANearMiss) {
    // The figure meets wall 1's panel with its centre at about z = 19.1; at the start speed of 10 the zone
    // begins 0.29 s earlier.
    TakeFormAt(1, 16.5f);  // 0.26 s before: a near miss
    TakeFormAt(2, 35.5f);  // 0.36 s before: too early
    TakeFormAt(3, 58.5f);  // 0.06 s before: a near miss
    FlyTo(65.0f);
    ASSERT_EQ(runner.Provider().State(), Session::SessionStates::Started);
    EXPECT_EQ(fired[1], (std::vector<WallTriggers>{WallTriggers::Before, WallTriggers::SoClose, WallTriggers::Pass,
                                                   WallTriggers::After}));
    EXPECT_EQ(fired[2], (std::vector<WallTriggers>{WallTriggers::Before, WallTriggers::Pass, WallTriggers::After}));
    EXPECT_EQ(fired[3], (std::vector<WallTriggers>{WallTriggers::Before, WallTriggers::SoClose, WallTriggers::Pass,
                                                   WallTriggers::After}));
    EXPECT_EQ(Statistics().SoCloseStatistics().Count, 2);
}

TEST_F(WallVolumesFixture, WrongFormBreaksAtThePanelBeforeThePassVolume) {
    Wall* first = WallNumber(1);
    const Forms::InternalForms hole = first->WallInternalDetail()->InternalForm();
    if (Spawner().SpawnedFigure()->InternalForm() == hole)
        Spawner().SpawnFigure(hole == Forms::InternalForms::Cube ? Forms::InternalForms::Sphere
                                                                 : Forms::InternalForms::Cube);
    FlyTo(30.0f);
    EXPECT_EQ(runner.Provider().State(), Session::SessionStates::End);
    EXPECT_EQ(fired[1], (std::vector<WallTriggers>{WallTriggers::Before}));
    EXPECT_LT(FigureZ(), 20.0f);
}

}  // namespace
