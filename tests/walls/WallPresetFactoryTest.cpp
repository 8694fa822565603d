// Which preset a wall number gets, and the presets' hand-over of the scene when the factory is created.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/ContentLoader.h"
#include "forms/FormsFixture.h"
#include "scene/SceneAssets.h"
#include "scene/SceneBuilder.h"
#include "walls/WallConstructionFixture.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/SpawnedWallContainer.h"

namespace {

using namespace Quillo;
using Forms::InternalForms;
using Walls::Constructor::Presets::WallPreset;
using Walls::Constructor::Presets::WallPresetFactory;

// Logs its preset's initialisation.
struct NamedDefiner : QuilloTest::FixedDefiner {
    // The log is kept by reference and shared by definers and handlers, so their entries land in
    // one list in the order of the calls.
    NamedDefiner(QuilloTest::CallLog& log, std::string name)
        : FixedDefiner(InternalForms::Cube), _log(log), _name(std::move(name)) {}
    // Leaves the scene argument alone, so a preset can be initialized in a world that holds none
    // of the run's objects.
    void VirtualInitialize(SessionContainers::ObjectsInScene&) override { _log.push_back(_name + " definer"); }
    QuilloTest::CallLog& _log;
    std::string _name;
};
struct NamedHandler : Walls::Handlers::Core::WallEventsHandler {
    NamedHandler(QuilloTest::CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}
    // The suffix tells this entry from the definer's, as both carry the same preset name.
    void VirtualInitialize(SessionContainers::ObjectsInScene&) override { _log.push_back(_name + " handler"); }
    QuilloTest::CallLog& _log;
    std::string _name;
};

struct WallPresetFactoryTest : ::testing::Test {
    // Declared above the presets so that it outlives them: their definers and handlers hold
    // references to it.
    QuilloTest::CallLog log;
    QuilloTest::FormsSaves saves;
    WallPreset common;
    WallPreset switchForm;

    WallPresetFactoryTest() {
        common.SetInternalFormDefiner(std::make_unique<NamedDefiner>(log, "common"));
        common.SetWallEventsHandler(std::make_unique<NamedHandler>(log, "common"));
        switchForm.SetInternalFormDefiner(std::make_unique<NamedDefiner>(log, "switch"));
        switchForm.SetWallEventsHandler(std::make_unique<NamedHandler>(log, "switch"));
    }

    // A catalogue of pickedCount start forms; a fresh save picks them all.
    static QuilloTest::FormsSetup Setup(int pickedCount) {
        // Numbers the forms from 1, so a count of 3 gives the values 1, 2 and 3, and a count of 0
        // gives an empty catalogue. The count must stay within the values InternalForms has.
        QuilloTest::FormsSetup setup;
        for (int value = 1; value <= pickedCount; ++value)
            setup.startForms.push_back(static_cast<InternalForms>(value));
        return setup;
    }

    // The factory authored as the scene builder does it, then woken.
    WallPresetFactory& MakeFactory(QuilloTest::FormsScene& world, int period = 70) {
        auto& object = world.scene.CreateObject("FactoryObject");
        object.SetActive(false);  // authored while asleep, then woken
        auto& factory = object.AddComponent<WallPresetFactory>();
        factory.SetObjectsInScene(world.objectsInScene);
        factory.SetInternalFormsPicker(world.picker);
        factory.SetCommonWallPreset(&common);
        factory.SetSwitchFormWallPreset(&switchForm);
        factory.SetSwitchFormSpawnPeriod(period);
        // Comes after the setters, so the factory wakes with the scene, picker, both presets and
        // period in place.
        object.SetActive(true);
        return factory;
    }
};

TEST_F(WallPresetFactoryTest, CreationInitializesCommonThenSwitchFormPreset) {
    QuilloTest::FormsScene world(Setup(6), saves);
    MakeFactory(world);
    // Comparing the whole log checks the order and also that nothing is initialized twice: in each
    // preset the definer comes before the handler.
    EXPECT_EQ(log, (QuilloTest::CallLog{"common definer", "common handler", "switch definer", "switch handler"}));
}

// A wall gets the switch-form preset when more than eight forms are picked and its number divides
// by the period. With 9 picked and period 70, wall 140 does and wall 71 does not; with 8 picked,
// wall 140 stays common. With period 5, wall 12 leaves a remainder of 2 and stays common.
TEST_F(WallPresetFactoryTest, SwitchFormWallsOnThePeriodOnceMoreThanEightArePicked) {
    struct Case {
        int picked, period, point;
        bool switchForm;
    };
    const Case cases[] = {
        {9, 70, 70, true}, {9, 70, 140, true}, {9, 70, 210, true},  {9, 70, 69, false}, {9, 70, 71, false},
        {9, 70, 1, false}, {8, 70, 70, false}, {8, 70, 140, false}, {12, 5, 10, true},  {12, 5, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.picked << " picked, period " << c.period << ", wall " << c.point);
        // A case must not inherit the picks saved by the one before it, since only a fresh save
        // picks the whole catalogue.
        saves.Reset();
        QuilloTest::FormsScene world(Setup(c.picked), saves);
        // Without this check a wrong number of picks could pass for a wrong choice of preset.
        ASSERT_EQ(world.picker->PickedCount(), c.picked);
        const WallPresetFactory& factory = MakeFactory(world, c.period);
        // Compares addresses: Get must return the fixture's own preset, not an equal copy.
        EXPECT_EQ(&factory.Get(c.point), c.switchForm ? &switchForm : &common);
    }
}

TEST_F(WallPresetFactoryTest, SceneReloadPointsThePresetsAtTheNewScene) {
    // The assets stand outside the scene and serve all the loads, so links they keep into a scene
    // have to be renewed on each reload.
    SceneSetup::SceneAssets assets(Content::LoadContent(QUILLO_CONTENT_DIR));
    Engine::Scene scene;
    SceneSetup::SceneBuilder builder(assets);
    scene.Load([&builder](Engine::Scene& s) { builder.Build(s); });

    // Each load's run draws its set and fills the track; every hole comes from that set, neighbours differ.
    for (int load = 0; load < 3; ++load) {
        SCOPED_TRACE(load);
        // The set and the walls are looked at only after a tick, which lets the freshly loaded run
        // start.
        scene.Tick(1.0f / 60.0f);
        // Looked up anew on each round, because a reload replaces the components of the previous
        // scene.
        const auto set = scene.FindAll<Configurations::SessionFormsSettings>().front()->FormTypes();
        ASSERT_EQ(set.size(), 4u);
        const auto walls = scene.FindAll<Walls::Core::SpawnedWallContainer>().front()->Container();
        ASSERT_EQ(walls.size(), 5u);
        for (std::size_t i = 0; i < walls.size(); ++i) {
            ASSERT_NE(walls[i]->WallInternalDetail(), nullptr);
            const InternalForms form = walls[i]->WallInternalDetail()->InternalForm();
            EXPECT_NE(std::find(set.begin(), set.end(), form), set.end());
            if (i > 0) {
                EXPECT_NE(form, walls[i - 1]->WallInternalDetail()->InternalForm());
            }
        }
        // The request is carried out by the tick that follows, and the next round then checks the
        // new scene.
        scene.RequestReload();
        scene.Tick(1.0f / 60.0f);
    }
}

}  // namespace
