// The least scene the biomes act in: the registry with points, the wall container and spawner, the biomes'
// object (running biomes, creator, ageing), and the tracking camera with a test animation controller and a
// shaker. A test biome kind logs its steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biomes/LoggingBiome.h"
#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/Biome.h"
#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "biomes/core/BiomeTemplatesContainer.h"
#include "cameras/FakeRigAnimator.h"
#include "cameras/ShakeCamera.h"
#include "cameras/TrackingCameraMover.h"
#include "engine/Scene.h"
#include "session/ObjectsInScene.h"
#include "session/PauseController.h"
#include "session/SessionPointsCounter.h"
#include "walls/Wall.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"

namespace QuilloTest {

using namespace Quillo;
using Biomes::Core::BiomeTypes;

// Builds a small scene and offers the steps a test takes in it. A test changes creatorSettings and
// adds templates, then calls Load, which creates the components, connects them and fills the
// pointers below; until then these are null. After that TryCreate makes one creation attempt and
// PassWall lets one wall go by, with the end of its frame. The logging templates write to one
// shared list, which tests read through log.
struct BiomesFixture : ::testing::Test {
    // The fixed seed makes the random draws of a test the same in each run.
    Engine::Scene scene{5};
    std::shared_ptr<std::vector<std::string>> logged = std::make_shared<std::vector<std::string>>();
    // Refers to the list that logged owns, so it has to be declared after it. Clear the list to
    // start afresh; giving logged a new list would leave this reference on the old one.
    std::vector<std::string>& log = *logged;
    std::vector<Biomes::Core::BiomeTemplate> templates;
    Biomes::Core::BiomeTemplatesContainer templatesContainer;
    Biomes::Core::BiomeCreator::Settings creatorSettings;

    SessionContainers::ObjectsInScene* objects = nullptr;
    Session::SessionPointsCounter* points = nullptr;
    Walls::Core::SpawnedWallContainer* walls = nullptr;
    Walls::Core::SessionWallSpawner* spawner = nullptr;
    Biomes::Core::ActiveBiomesContainer* active = nullptr;
    Biomes::Core::BiomeCreator* creator = nullptr;
    Biomes::Core::BiomeLifetimeUpdater* lifetime = nullptr;
    Cameras::TrackingCameraMover* camera = nullptr;
    FakeRigAnimator* animator = nullptr;
    Cameras::ShakeCamera* shaker = nullptr;
    Session::PauseController* pause = nullptr;

    BiomesFixture() {
        // Three biomes may run from 0 points on, so the limit does not interfere with tests of one
        // or two biomes.
        creatorSettings.pointsBiomesCount = {{0, 3}};
        // A chance c succeeds for the draws 0 to c out of 0 to 99, so 100 lets all attempts
        // through and tests not about chance need no luck.
        creatorSettings.createChances = {{0, 100}};
    }

    void AddTemplate(const std::string& name, BiomeTypes type, bool delayEnable, int minLife, int maxLife,
                     int appearance = 0, int weight = 40) {
        templates.push_back(
            MakeLoggingBiomeTemplate(name, type, delayEnable, {minLife, maxLife, appearance, weight}, logged));
    }

    // A template made by the test, for the concrete kinds.
    void AddTemplate(Biomes::Core::BiomeTemplate biomeTemplate) { templates.push_back(std::move(biomeTemplate)); }

    void Load() {
        // The container is built from the templates added so far, so AddTemplate belongs before
        // Load.
        templatesContainer = Biomes::Core::BiomeTemplatesContainer(templates);
        scene.Load([this](Engine::Scene& s) {
            objects = &s.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();
            points = &s.CreateObject("Points").AddComponent<Session::SessionPointsCounter>();
            auto& wallsObject = s.CreateObject("Walls");
            walls = &wallsObject.AddComponent<Walls::Core::SpawnedWallContainer>();
            spawner = &s.CreateObject("WallSpawner").AddComponent<Walls::Core::SessionWallSpawner>();
            pause = &s.CreateObject("Pause").AddComponent<Session::PauseController>();

            auto& rig = s.CreateObject("TrackingCamera");
            animator = &rig.AddComponent<FakeRigAnimator>();
            // The shaker sits on a child of the rig and is created first, because the camera mover
            // takes it as an argument.
            shaker = &rig.CreateChild("Camera").AddComponent<Cameras::ShakeCamera>();
            camera = &rig.AddComponent<Cameras::TrackingCameraMover>(shaker);

            auto& biomes = s.CreateObject("Biomes");
            active = &biomes.AddComponent<Biomes::Core::ActiveBiomesContainer>();
            // These pointers can be set only here, once the components exist, and must be set
            // before the creator is added with these settings.
            creatorSettings.objects = objects;
            creatorSettings.sessionPointsController = points;
            creatorSettings.biomesContainer = &templatesContainer;
            creator = &biomes.AddComponent<Biomes::Core::BiomeCreator>(creatorSettings);
            lifetime = &biomes.AddComponent<Biomes::Core::BiomeLifetimeUpdater>();

            // The registry is filled last, since it refers to components from all the steps above.
            SessionContainers::ObjectsInScene::References references;
            references.sessionWallSpawner = spawner;
            references.spawnedWallContainer = walls;
            references.sessionPointsCounter = points;
            references.playerTrackingCamera = camera;
            references.biomeCreator = creator;
            references.biomeLifetimeService = lifetime;
            references.activeBiomesContainer = active;
            references.pauseController = pause;
            objects->SetReferences(std::move(references));
        });
    }

    Biomes::Core::Biome* TryCreate() {
        Biomes::Core::Biome* created = nullptr;
        const bool ok = creator->TryCreateRandom(created);
        // The returned flag and the out pointer must agree, which checks this part of the
        // creator's contract at every attempt in all tests.
        EXPECT_EQ(ok, created != nullptr);
        return created;
    }
    // Passes one wall: the biomes age, and the frame ends so that ended biomes go.
    void PassWall() {
        // Passing a wall also raises the points, so table entries and appearance points can be
        // reached during a long loop without SetPoints.
        points->AddPoints();
        lifetime->UpdateLifeTime();
        // A step of zero time ends the frame without moving anything by time. Biomes that ended in
        // the ageing above are destroyed here, within the same pass.
        scene.Tick(0.0f);
    }
    // Points are only ever added, so a value at or below the present count changes nothing.
    void SetPoints(int value) {
        while (points->Points() < value) points->AddPoints();
    }
    Walls::Wall& AddSwitchFormWall() {
        auto& wall = scene.CreateObject("SwitchWall").AddComponent<Walls::Wall>();
        // The type is set before the wall is registered, so the container never holds it as
        // another kind. The wall is made without the spawner and stands until the test destroys
        // it.
        wall.SetWallType(Walls::Constructor::WallTypes::SwitchFigure);
        walls->AddWall(wall);
        return wall;
    }
    std::vector<std::string> RunningNames() const {
        std::vector<std::string> names;
        // Biomes that are not logging ones are skipped, so the result may be shorter than the
        // running list when concrete kinds take part.
        for (const auto& biome : active->ActiveBiomes())
            if (const auto* logging = dynamic_cast<const LoggingBiome*>(biome.Get()))
                names.push_back(logging->LogName());
        return names;
    }
};

}  // namespace QuilloTest
