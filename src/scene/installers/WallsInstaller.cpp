/*
 * Builds the chain that makes, tracks and dresses walls. The preset factory feeds the spawner, the
 * spawner works with the shared container, and the constructor draws on the detail assets, the
 * skin picker and the palette picker. The container is the shared state: cleaner, spawner and
 * palette changer are all given the same one. Session, progression and forms must be installed
 * first, since their handles are used here.
 */
#include "scene/installers/WallsInstaller.h"

#include "forms/SessionFormsSettings.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalletePicker.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::SceneSetup {

WallsHandles InstallWalls(const SceneLayout& layout, SceneAssets& assets, const SceneStores& stores,
                          const SessionHandles& session, const ProgressionHandles& progression,
                          const FormsHandles& forms) {
    // The skin picker and the preset factory get no handle: here they are passed only to the
    // constructor and the spawner.
    WallsHandles walls;
    // The picker takes the stored skin when it wakes, after the catalogue it reads.
    Walls::Textures::WallSkinTexturePicker::Settings pickerSettings;
    pickerSettings.wallSkinData = progression.wallSkinData;
    pickerSettings.preferences = stores.preferences;
    auto& skinPicker = layout.wallSkinPicker.AddComponent<Walls::Textures::WallSkinTexturePicker>(pickerSettings);

    walls.container = &layout.spawnedWalls.AddComponent<Walls::Core::SpawnedWallContainer>();
    walls.cleaner = &layout.spawnedWalls.AddComponent<Walls::Core::PassedWallCleaner>();
    walls.cleaner->SetSpawnedWallContainer(walls.container);
    // The palette changer was made in the progression step, before any container existed, so it
    // gets its walls here. The handle is dereferenced unchecked and must not be null.
    progression.paletteChanger->SetWallContainer(walls.container);

    // Factory, spawner and constructor all sit on the wallSpawner object. The factory comes first
    // because the spawner's settings need its address.
    auto& factory = layout.wallSpawner.AddComponent<Walls::Constructor::Presets::WallPresetFactory>();
    factory.SetObjectsInScene(session.objectsInScene);
    factory.SetInternalFormsPicker(forms.picker);
    factory.SetCommonWallPreset(&assets.CommonWallPreset());
    factory.SetSwitchFormWallPreset(&assets.SwitchFormWallPreset());
    factory.SetSwitchFormSpawnPeriod(assets.SwitchFormSpawnPeriod());
    Walls::Core::SessionWallSpawner::Settings spawnerSettings;
    spawnerSettings.sessionFormsSettings = forms.settings;
    spawnerSettings.wallPresetFactory = &factory;
    spawnerSettings.spawnedWallContainer = walls.container;
    // Points at the template held by the assets, not at a copy made here.
    spawnerSettings.wallTemplate = &assets.WallTemplate();
    walls.spawner = &layout.wallSpawner.AddComponent<Walls::Core::SessionWallSpawner>(spawnerSettings);
    Walls::Constructor::WallConstructor::Settings constructorSettings;
    constructorSettings.internalDetailsContainer = &assets.InternalDetails();
    constructorSettings.externalDetailsContainer = &assets.ExternalDetails();
    constructorSettings.borderTextures = &assets.BorderTextures();
    constructorSettings.skinTexturePicker = &skinPicker;
    constructorSettings.colorPalletePicker = progression.palettePicker;
    walls.constructor = &layout.wallSpawner.AddComponent<Walls::Constructor::WallConstructor>(constructorSettings);
    return walls;
}

}  // namespace Quillo::SceneSetup
