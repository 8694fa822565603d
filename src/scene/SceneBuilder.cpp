#include "scene/SceneBuilder.h"

#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "session/ObjectsInScene.h"
#include "session/SessionObjects.h"
#include "session/SessionStateProvider.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::SceneSetup {

void SceneBuilder::Build(Engine::Scene& scene) const {
    const Content::GameContent& content = _assets.GameContent();

    auto& provider = scene.CreateObject("SessionStateProvider").AddComponent<Session::SessionStateProvider>();
    auto& objectsInScene = scene.CreateObject("ObjectsInScene").AddComponent<SessionContainers::ObjectsInScene>();

    // The catalogues wake before the pickers that read them.
    auto& progression = scene.CreateObject("Progression");
    auto& levelData = progression.AddComponent<Levels::LevelData>();
    levelData.SetLevelInfos(content.Levels);
    auto& formData = progression.AddComponent<Forms::InternalFormData>();
    formData.SetStartForms(content.Forms.StartForms);
    formData.SetFormsRewards(content.Forms.RewardForms);
    formData.SetLevelData(&levelData);
    auto& rewardData = progression.AddComponent<Rewards::RewardData>();
    rewardData.SetFormData(&formData);
    rewardData.SetLevelData(&levelData);

    Forms::InternalFormsPicker::Settings pickerSettings;
    pickerSettings.internalFormData = &formData;
    pickerSettings.levelData = &levelData;
    pickerSettings.rewardData = &rewardData;
    auto& formsPicker =
        scene.CreateObject("InternalFormsPicker").AddComponent<Forms::InternalFormsPicker>(pickerSettings);

    auto& palettePicker = scene.CreateObject("ColorPalletePicker").AddComponent<Colors::ColorPalletePicker>();
    palettePicker.SetPickedPallete(_assets.DefaultColorPallete());
    auto& skinPicker = scene.CreateObject("WallSkinTexturePicker").AddComponent<Walls::Textures::WallSkinTexturePicker>();
    skinPicker.SetPickedSkin(&_assets.DefaultWallSkin());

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
    factory.SetObjectsInScene(&objectsInScene);
    factory.SetInternalFormsPicker(&formsPicker);
    factory.SetCommonWallPreset(&_assets.CommonWallPreset());
    factory.SetSwitchFormWallPreset(&_assets.SwitchFormWallPreset());
    factory.SetSwitchFormSpawnPeriod(_assets.SwitchFormSpawnPeriod());
    Walls::Core::SessionWallSpawner::Settings spawnerSettings;
    spawnerSettings.sessionFormsSettings = &formsSettings;
    spawnerSettings.wallPresetFactory = &factory;
    spawnerSettings.spawnedWallContainer = &container;
    spawnerSettings.wallTemplate = &_assets.WallTemplate();
    auto& spawner = spawnerObject.AddComponent<Walls::Core::SessionWallSpawner>(spawnerSettings);
    Walls::Constructor::WallConstructor::Settings constructorSettings;
    constructorSettings.internalDetailsContainer = &_assets.InternalDetails();
    constructorSettings.externalDetailsContainer = &_assets.ExternalDetails();
    constructorSettings.borderTextures = &_assets.BorderTextures();
    constructorSettings.skinTexturePicker = &skinPicker;
    constructorSettings.colorPalletePicker = &palettePicker;
    auto& constructor = spawnerObject.AddComponent<Walls::Constructor::WallConstructor>(constructorSettings);

    Forms::InternalFormsChanger::Settings changerSettings;
    changerSettings.sessionFormsSettings = &formsSettings;
    changerSettings.internalFormsPicker = &formsPicker;
    auto& changer = sessionObjectsObject.CreateChild("FormsChanger").AddComponent<Forms::InternalFormsChanger>(changerSettings);

    SessionContainers::ObjectsInScene::References references;
    references.sessionWallSpawner = &spawner;
    references.wallConstructor = &constructor;
    references.spawnedWallContainer = &container;
    references.formsChanger = &changer;
    references.sessionFormsSettings = &formsSettings;
    references.passedWallCleaner = &cleaner;
    references.rewardData = &rewardData;
    references.levelData = &levelData;
    references.colorPalletePicker = &palettePicker;
    objectsInScene.SetReferences(std::move(references));
}

}  // namespace Quillo::SceneSetup
