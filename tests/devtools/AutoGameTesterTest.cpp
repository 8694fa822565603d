// The automatic player: the next wall's form at every pass, never the switch sphere, a retry while the next
// wall is not there yet, nothing while hidden, and letting go after a number of walls.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "devtools/AutoGameTester.h"
#include "player/PlayerFixture.h"
#include "player/detectors/WallPassingDetector.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace {

using namespace QuilloTest;
using Quillo::Forms::InternalForms;
using Quillo::Walls::Wall;

// Puts the tester into a live player scene beside a wall container and a pass detector. The raw
// pointers refer to components added to scene objects, and each test drives them directly through
// the helpers below.
struct AutoGameTesterTest : PlayerFixture {
    Walls::Core::SpawnedWallContainer* walls = nullptr;
    Player::Detectors::WallPassingDetector* detector = nullptr;
    Tests::AutoGameTester* tester = nullptr;
    Session::SessionStateProvider* provider = nullptr;

    AutoGameTesterTest() {
        Load();
        walls = &scene.CreateObject("Walls").AddComponent<Walls::Core::SpawnedWallContainer>();
        auto& detectorObject = scene.CreateObject("WallPassingDetector");
        detectorObject.AddComponent<Engine::Rigidbody>();
        detector = &detectorObject.AddComponent<Player::Detectors::WallPassingDetector>();
        Tests::AutoGameTester::Settings settings;
        settings.spawnedWallContainer = walls;
        settings.playerFigureSpawner = spawner;
        settings.wallPassingDetector = detector;
        settings.sessionFormsSettings = forms;
        settings.playerMover = mover;
        provider = &scene.CreateObject("SessionStateProvider").AddComponent<Session::SessionStateProvider>();
        settings.sessionStateProvider = provider;
        tester = &scene.CreateObject("AutoGameTester").AddComponent<Tests::AutoGameTester>(settings);
        // No test gives a wall a torus hole, so reading Torus later proves that the tester has not
        // changed the figure.
        Spawn(InternalForms::Torus);
    }

    // Walls with these hole forms, appended to the track.
    void AddWalls(std::initializer_list<InternalForms> holes) {
        for (const InternalForms hole : holes) {
            auto& object = scene.CreateObject("Wall");
            // The panel carries the hole's form, and the wall gets it through InitializeDetails
            // before it joins the container.
            auto& panel = object.CreateChild("HolePanel")
                              .AddComponent<Walls::Constructor::Details::WallInternalDetail>(hole, nullptr);
            Wall& wall = object.AddComponent<Wall>();
            wall.InitializeDetails(&panel, nullptr);
            // Indices run on across calls: after one wall, the next call's first wall is index 1.
            walls->AddWall(wall);
        }
    }
    Wall& WallAt(std::size_t index) const { return *walls->Container().at(index); }
    // Raises the detector's event by hand, so a pass needs no movement or collision, and the same
    // wall can be passed twice.
    void Pass(std::size_t index) { detector->OnWallPassing.Raise(WallAt(index)); }
    // Asks the spawner at each call instead of keeping a figure pointer, since a change of form
    // may replace the figure.
    InternalForms FigureForm() const { return spawner->SpawnedFigure()->InternalForm(); }
};

// Neighbouring holes differ, so each step must show a change: the start takes wall 0's cube, pass
// 0 wall 1's cone, pass 1 wall 2's cube.
TEST_F(AutoGameTesterTest, TakesTheFirstWallsFormAtTheStartAndTheNextWallsFormAtEveryPass) {
    AddWalls({InternalForms::Cube, InternalForms::Cone, InternalForms::Cube});
    tester->HandleStart();
    EXPECT_EQ(FigureForm(), InternalForms::Cube);
    Pass(0);
    EXPECT_EQ(FigureForm(), InternalForms::Cone);
    Pass(1);
    EXPECT_EQ(FigureForm(), InternalForms::Cube);
}

TEST_F(AutoGameTesterTest, KeepsItsFormBeforeASwitchSphereWall) {
    AddWalls({InternalForms::Cone, InternalForms::SwitchSphere, InternalForms::Cube});
    tester->HandleStart();
    Pass(0);
    // Wall 1 is the switch sphere, so the cone taken for wall 0 stays until pass 1 looks at wall
    // 2.
    EXPECT_EQ(FigureForm(), InternalForms::Cone);
    Pass(1);
    EXPECT_EQ(FigureForm(), InternalForms::Cube);
}

TEST_F(AutoGameTesterTest, RetriesEveryFrameUntilTheNextWallExists) {
    AddWalls({InternalForms::Cone});
    Pass(0);
    // Wall 0 is the only wall, so the pass finds no wall 1 and the change stays pending across
    // frames.
    EXPECT_TRUE(tester->NeedChange());
    scene.Tick(0.0f);
    EXPECT_EQ(FigureForm(), InternalForms::Torus);
    AddWalls({InternalForms::Cube});
    scene.Tick(0.0f);
    EXPECT_EQ(FigureForm(), InternalForms::Cube);
    EXPECT_FALSE(tester->NeedChange());
}

TEST_F(AutoGameTesterTest, AHiddenTesterNeitherStartsNorFollowsPasses) {
    AddWalls({InternalForms::Cube, InternalForms::Cone});
    tester->GetGameObject().SetActive(false);
    tester->HandleStart();
    Pass(0);
    // A start that got through would give Cube, and a pass that got through would give Cone.
    EXPECT_EQ(FigureForm(), InternalForms::Torus);
    tester->GetGameObject().SetActive(true);
    Pass(0);
    EXPECT_EQ(FigureForm(), InternalForms::Cone);
}

TEST_F(AutoGameTesterTest, WithAWallLimitItLetsGoOnceThatManyWallsArePassed) {
    AddWalls({InternalForms::Cube, InternalForms::Cone, InternalForms::Cube, InternalForms::Cone});
    tester->SetWallLimit(2);
    tester->HandleStart();
    Pass(0);
    EXPECT_EQ(FigureForm(), InternalForms::Cone);
    Pass(1);
    EXPECT_EQ(tester->PassedWalls(), 2);
    // The second pass reaches the limit of 2. Wall 2 is a cube, so the cone already misses it and
    // no change is needed.
    EXPECT_EQ(FigureForm(), InternalForms::Cone) << "the third wall is met in the second wall's form";
    Pass(2);
    // Wall 3 is a cone, yet the form holds: a pass beyond the limit picks nothing new.
    EXPECT_EQ(FigureForm(), InternalForms::Cone);

    tester->SetWallLimit(0);
    tester->HandleStart();
    EXPECT_EQ(FigureForm(), InternalForms::Cone) << "a limit of 0 plays no wall at all";
}

TEST_F(AutoGameTesterTest, OnceLetGoTheFigureNeverFitsTheNextOrdinaryWall) {
    // The wall after the last one played has the figure's own form: it takes another form of the set.
    struct Case {
        const char* name;
        // Passes equals the limit in both cases, so the check falls exactly where the tester lets
        // go.
        int limit;
        std::size_t passes;
    };
    for (const Case& c : {Case{"after the last wall played", 1, 1}, Case{"at the start, with a limit of 0", 0, 0}}) {
        SCOPED_TRACE(c.name);
        // With just two forms in the set, Cone is the only one left that misses a cube hole.
        forms->Initialize({InternalForms::Cube, InternalForms::Cone});
        AddWalls({InternalForms::Cube, InternalForms::Cube});
        tester->SetWallLimit(c.limit);
        Spawn(InternalForms::Cone);
        tester->HandleStart();
        for (std::size_t i = 0; i < c.passes; ++i) Pass(i);
        EXPECT_NE(FigureForm(), InternalForms::Cube);
        EXPECT_NE(FigureForm(), InternalForms::SwitchSphere);
        // Both cases share one fixture, so the walls must go for the next case's first wall to be
        // index 0 again.
        walls->DestroyWalls();
    }
}

TEST_F(AutoGameTesterTest, OnceLetGoTheWrongFormWaitsForTheNextWallToExist) {
    forms->Initialize({InternalForms::Cube, InternalForms::Cone});
    AddWalls({InternalForms::Cone});
    tester->SetWallLimit(1);
    tester->HandleStart();
    Pass(0);
    scene.Tick(0.0f);
    AddWalls({InternalForms::Cone});
    scene.Tick(0.0f);
    // The pass reached the limit with no wall 1 to compare with. Once that cone wall appears, the
    // figure, itself a cone, takes the set's other form.
    EXPECT_EQ(FigureForm(), InternalForms::Cube);
}

TEST_F(AutoGameTesterTest, OnceLetGoTheGlideOntoASwitchFormWallEndsTheRun) {
    AddWalls({InternalForms::Cube, InternalForms::SwitchSphere});
    tester->SetWallLimit(1);
    scene.Tick(0.02f);
    provider->StartSession();
    tester->HandleStart();
    Pass(0);
    scene.Tick(0.02f);
    EXPECT_EQ(provider->State(), Session::SessionStates::Started) << "not before the figure reaches it";
    // What the switch-form wall's handler does at its before volume, some way ahead of the wall.
    WallAt(1).GetTransform().SetPosition({0, 0, 8});
    // Handing the mover its switch wall is what the next tick reacts to; the tick before it, with
    // the limit already reached, left the session Started.
    mover->SetSwitchFigureWall(&WallAt(1));
    scene.Tick(0.02f);
    EXPECT_EQ(provider->State(), Session::SessionStates::End);
}

}  // namespace
