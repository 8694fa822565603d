// Spawning walls ahead of the figure, the one-shot offset, and cleaning passed walls.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "scene/WallTemplate.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPreset.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"

namespace {

using namespace Quillo;
using Walls::Wall;

// The least setup for spawning and cleaning: no player, handlers or biomes. The constructor of the
// fixture spawns nothing, so a test starts with an empty track and fills it through Spawn or a new
// form set.
struct SpawningFixture : ::testing::Test {
    Engine::Scene scene;
    Engine::TemplateOf<Wall> wallTemplate = SceneSetup::MakeWallTemplate();
    Walls::Constructor::Presets::WallPreset preset;
    Configurations::SessionFormsSettings* forms = nullptr;
    Walls::Core::SpawnedWallContainer* container = nullptr;
    Walls::Core::PassedWallCleaner* cleaner = nullptr;
    Walls::Core::SessionWallSpawner* spawner = nullptr;

    SpawningFixture() {
        scene.Load([this](Engine::Scene& s) {
            forms = &s.CreateObject("Forms").AddComponent<Configurations::SessionFormsSettings>();
            auto& walls = s.CreateObject("Walls");
            container = &walls.AddComponent<Walls::Core::SpawnedWallContainer>();
            cleaner = &walls.AddComponent<Walls::Core::PassedWallCleaner>();
            cleaner->SetSpawnedWallContainer(container);
            auto& spawnerObject = s.CreateObject("Spawner");
            auto& factory = spawnerObject.AddComponent<Walls::Constructor::Presets::WallPresetFactory>();
            factory.SetCommonWallPreset(&preset);
            // Both slots hold the same preset, so a wall's number cannot change how it is built
            // and the tests deal with numbers and places alone.
            factory.SetSwitchFormWallPreset(&preset);
            Walls::Core::SessionWallSpawner::Settings settings;
            settings.sessionFormsSettings = forms;
            settings.wallPresetFactory = &factory;
            settings.spawnedWallContainer = container;
            settings.wallTemplate = &wallTemplate;
            spawner = &spawnerObject.AddComponent<Walls::Core::SessionWallSpawner>(settings);
            // The constructor is not named in the spawner's settings; it sits on the spawner's own
            // object, so keep the two together.
            spawnerObject.AddComponent<Walls::Constructor::WallConstructor>();
        });
    }

    // Points and Zs both follow the container's order, oldest wall first, so the same index in the
    // two lists means the same wall.
    std::vector<int> Points() const {
        std::vector<int> points;
        for (const Wall* wall : container->Container()) points.push_back(wall->Point());
        return points;
    }
    std::vector<float> Zs() const {
        std::vector<float> zs;
        for (const Wall* wall : container->Container()) zs.push_back(wall->GetTransform().Position().z);
        return zs;
    }
    // A step of zero length ends the frame, and with it the walls marked for destruction, without
    // letting time pass.
    void EndFrame() { scene.Tick(0.0f); }
};

TEST_F(SpawningFixture, NewFormSetFillsTheTrackWithNumberedWalls) {
    std::vector<int> announced;
    // Subscribed before the form set is initialized, since that call already spawns the first
    // walls.
    spawner->OnWallSpawn.Subscribe([&](Wall& wall) {
        announced.push_back(wall.Point());
        EXPECT_EQ(container->Last(), &wall) << "announced after it joined the container";
    });
    forms->Initialize({Forms::InternalForms::Cube});
    EXPECT_EQ(Points(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Wall n stands at 20 * n. Exact comparison works here because floats hold such small whole
    // numbers without rounding.
    EXPECT_EQ(Zs(), (std::vector<float>{20, 40, 60, 80, 100}));
    EXPECT_EQ(announced, Points());
    for (const Wall* wall : container->Container())
        EXPECT_EQ(wall->GetGameObject().Parent(), &container->GetGameObject());
    spawner->Spawn();
    EXPECT_EQ(container->Count(), 5u) << "a full track spawns nothing";
}

TEST_F(SpawningFixture, NoSpawningWhileSwitchedOff) {
    spawner->SetIsSpawn(false);
    spawner->Spawn();
    EXPECT_EQ(container->Count(), 0u);
    // Initialization turns spawning back on, so a run does not inherit the switched-off state.
    spawner->HandleInitialize();
    EXPECT_TRUE(spawner->IsSpawn());
    spawner->Spawn();
    EXPECT_EQ(container->Count(), 5u);
}

TEST_F(SpawningFixture, OneShotOffsetWidensOnlyTheNextGap) {
    spawner->Spawn();
    // The container's index 3 is wall 4, so the three older walls go and there is room for exactly
    // three new ones.
    cleaner->Clean(*container->Container()[3]);  // walls 1-3 go
    EndFrame();
    ASSERT_EQ(Points(), (std::vector<int>{4, 5}));
    spawner->OffsetDistanceForNextWall(10.0f);
    EXPECT_FLOAT_EQ(spawner->DistanceBetweenWalls(), 30.0f);
    spawner->Spawn();
    EXPECT_EQ(Points(), (std::vector<int>{4, 5, 6, 7, 8}));
    // Wall 5 stands at 100. The next gap is 20 + 10, which gives 130, and the following ones are
    // 20 again: 150 and 170.
    EXPECT_EQ(Zs(), (std::vector<float>{80, 100, 130, 150, 170}));
    EXPECT_FLOAT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
    EXPECT_FALSE(spawner->PendingOffset());
}

// Offsets asked for before the next wall add up: 5 + 5 on top of 20 makes 30. A Spawn call while
// spawning is off does not use them up, and the first wall of a track takes them too.
TEST_F(SpawningFixture, PendingOffsetWaitsForTheNextWall) {
    spawner->SetIsSpawn(false);
    spawner->OffsetDistanceForNextWall(5.0f);
    spawner->OffsetDistanceForNextWall(5.0f);
    spawner->Spawn();
    EXPECT_FLOAT_EQ(spawner->DistanceBetweenWalls(), 30.0f);
    spawner->SetIsSpawn(true);
    spawner->Spawn();
    EXPECT_EQ(Zs(), (std::vector<float>{30, 50, 70, 90, 110}));
}

TEST_F(SpawningFixture, SpacingChangesMoveOnlyLaterWalls) {
    spawner->Spawn();
    container->DestroyWalls(1);
    spawner->SetDistanceBetweenWalls(10.0f);
    spawner->Spawn();
    // Wall 1 at 20 is gone and the four left keep their places; the new wall stands at 100 + 10 =
    // 110.
    EXPECT_EQ(Zs(), (std::vector<float>{40, 60, 80, 100, 110}));
    spawner->HandleDestroy();
    // Teardown puts the distance back to 20, so a changed spacing does not reach the next run.
    EXPECT_FLOAT_EQ(spawner->DistanceBetweenWalls(), 20.0f);
}

TEST_F(SpawningFixture, CleaningDestroysOnlyOlderWalls) {
    spawner->Spawn();
    // A copy of the container's pointers, so the indexes below stay the same while the container
    // itself shrinks.
    const std::vector<Wall*> walls = container->Container();
    // The Ref turns false once its wall is destroyed. The raw pointer in the copy does not, so
    // walls[0] must not be used after EndFrame.
    Engine::Ref<Wall> first = walls[0];
    Engine::Ref<Wall> third = walls[2];

    cleaner->Clean(*walls[0]);  // the oldest: nothing older
    EXPECT_EQ(container->Count(), 5u);

    cleaner->Clean(*walls[2]);
    EXPECT_EQ(Points(), (std::vector<int>{3, 4, 5}));
    // Cleaned walls leave the container at once, but the objects live on until the frame ends.
    // Code that runs in the same frame can still reach them.
    EXPECT_TRUE(first) << "destroyed at the end of the frame";
    EndFrame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(third);

    cleaner->Clean(*walls[2]);  // now the oldest again
    EXPECT_EQ(container->Count(), 3u);
}

TEST_F(SpawningFixture, CleaningWithAWallNoLongerInTheContainerDoesNothing) {
    spawner->Spawn();
    Wall* gone = container->Container()[0];
    container->DestroyWalls(1);
    // No frame has ended since DestroyWalls, so the wall still exists as an object, though the
    // container no longer knows it. Cleaning up to an unknown wall must not empty the track.
    cleaner->Clean(*gone);
    EXPECT_EQ(container->Count(), 4u);
}

TEST_F(SpawningFixture, DestroyingMoreWallsThanExistEmptiesTheContainer) {
    spawner->Spawn();
    // A count above the number of walls takes what is there, and the later call on the empty
    // container changes nothing.
    container->DestroyWalls(100);
    EXPECT_EQ(container->Count(), 0u);
    container->DestroyWalls(3);
    EndFrame();
    EXPECT_TRUE(scene.FindAll<Wall>().empty());
}

TEST_F(SpawningFixture, RunTeardownDestroysEveryWallAndTheNextRunStartsAtOne) {
    spawner->Spawn();
    // Ends a run in both places: the container gives up its walls, and the spawner is reset. The
    // next Spawn then starts over with wall 1 at 20.
    container->HandleDestroy();
    spawner->HandleDestroy();
    EndFrame();
    EXPECT_TRUE(scene.FindAll<Wall>().empty());
    spawner->Spawn();
    EXPECT_EQ(Points().front(), 1);
    EXPECT_FLOAT_EQ(Zs().front(), 20.0f);
}

TEST_F(SpawningFixture, NextWallsAfterAGivenWall) {
    spawner->Spawn();
    const auto walls = container->Container();
    const auto next = container->GetNext(walls[1], 2);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0]->Point(), 3);
    EXPECT_EQ(next[1]->Point(), 4);
    // Nothing follows the last wall, so the list comes back empty although three were asked for.
    // Callers must not count on getting the number they requested.
    EXPECT_EQ(container->GetNext(walls[4], 3).size(), 0u);
    EXPECT_EQ(container->GetNext(nullptr, 2).front()->Point(), 1) << "an unknown wall counts as before the first";
}

TEST_F(SpawningFixture, WallTriggersKnowTheirWallAndType) {
    spawner->Spawn();
    const Wall* wall = container->Container()[0];
    // The walls come from one template, so comparing with the wall itself checks that the trigger
    // links back to its own wall and not to another.
    EXPECT_EQ(wall->BeforeWallTriggerCollider()->ParentWall(), wall);
    EXPECT_EQ(wall->PassWallTriggerCollider()->Type(), Walls::WallTriggers::Pass);
    EXPECT_EQ(wall->AfterWallTriggerCollider()->Type(), Walls::WallTriggers::After);
}

}  // namespace
