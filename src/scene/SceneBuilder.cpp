#include "scene/SceneBuilder.h"

#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"
#include "session/ObjectsInScene.h"
#include "session/SessionObjects.h"
#include "session/SessionStateProvider.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::SceneSetup {

void SceneBuilder::Build(Engine::Scene& scene) const {
    auto& provider = scene.CreateObject("SessionStateProvider").AddComponent<Session::SessionStateProvider>();
    auto& objectsInScene = scene.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();

    // Everything below the dispatcher hears the run's transitions, in this order: the wall spawner
    // (and later the player mover) before the forms changer, whose new set spawns walls and figure.
    auto& sessionObjectsObject = scene.CreateObject("SessionObjects");
    auto& dispatcher = sessionObjectsObject.AddComponent<SessionContainers::SessionObjects>();
    dispatcher.SetSessionStateProvider(&provider);

    auto& formsSettings =
        sessionObjectsObject.CreateChild("SessionFormsSettings").AddComponent<Configurations::SessionFormsSettings>();

    auto& wallsObject = sessionObjectsObject.CreateChild("SpawnedWalls");
    auto& container = wallsObject.AddComponent<Walls::Core::SpawnedWallContainer>();
    auto& cleaner = wallsObject.AddComponent<Walls::Core::PassedWallCleaner>();
    cleaner.SetSpawnedWallContainer(&container);

    auto& spawnerObject = sessionObjectsObject.CreateChild("WallSpawner");
    auto& factory = spawnerObject.AddComponent<Walls::Constructor::Presets::WallPresetFactory>();
    factory.SetCommonWallPreset(&_assets.CommonWallPreset());
    factory.SetSwitchFormWallPreset(&_assets.SwitchFormWallPreset());
    Walls::Core::SessionWallSpawner::Settings spawnerSettings;
    spawnerSettings.sessionFormsSettings = &formsSettings;
    spawnerSettings.wallPresetFactory = &factory;
    spawnerSettings.spawnedWallContainer = &container;
    spawnerSettings.wallTemplate = &_assets.WallTemplate();
    auto& spawner = spawnerObject.AddComponent<Walls::Core::SessionWallSpawner>(spawnerSettings);
    auto& constructor = spawnerObject.AddComponent<Walls::Constructor::WallConstructor>();

    auto& changer = sessionObjectsObject.CreateChild("FormsChanger").AddComponent<Forms::InternalFormsChanger>();
    changer.SetSessionFormsSettings(&formsSettings);

    SessionContainers::ObjectsInScene::References references;
    references.sessionWallSpawner = &spawner;
    references.wallConstructor = &constructor;
    references.spawnedWallContainer = &container;
    references.formsChanger = &changer;
    references.sessionFormsSettings = &formsSettings;
    references.passedWallCleaner = &cleaner;
    objectsInScene.SetReferences(std::move(references));
}

}  // namespace Quillo::SceneSetup
