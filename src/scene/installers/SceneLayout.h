// The scene's named objects in their authored order: the order of Awake, of OnEnable and of the run's handlers.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

// Every object the installers fill, made empty and in order before any of them runs, so an installer may be
// called when its inputs exist without moving its objects in the scene.
struct SceneLayout {
    Engine::Scene& scene;
    Engine::GameObject& sessionStateProvider;
    Engine::GameObject& objectsInScene;
    Engine::GameObject& progression;
    Engine::GameObject& saveDataRepeater;
    Engine::GameObject& formsPicker;
    Engine::GameObject& dailyMissions;
    Engine::GameObject& colorPalletePicker;
    Engine::GameObject& renderSettings;
    Engine::GameObject& wallSkinPicker;
    Engine::GameObject& trackingCamera;
    Engine::GameObject& soCloseText;
    Engine::GameObject& soCloseAudio;
    // The dispatcher and, below it, everything that hears the run's transitions, in the order they hear them.
    Engine::GameObject& sessionObjects;
    Engine::GameObject& formsSettings;
    Engine::GameObject& spawnedWalls;
    Engine::GameObject& wallSpawner;
    Engine::GameObject& player;
    Engine::GameObject& pointsCounter;
    Engine::GameObject& summaryCollector;
    Engine::GameObject& biomes;
    Engine::GameObject& autoGameTester;
    Engine::GameObject& humanPlayer;
    Engine::GameObject& formsChanger;
    Engine::GameObject& switchFormHandler;
    Engine::GameObject& pace;
    Engine::GameObject& sessionParticles;
    Engine::GameObject& rewardMeter;
    Engine::GameObject& pauseController;
    // After the run's objects: the outside SDKs, the sounds, the tracers, the menu camera and the screens.
    Engine::GameObject& publisherAnalytics;
    Engine::GameObject& adMediation;
    Engine::GameObject& socialSdk;
    Engine::GameObject& analyticsManager;
    Engine::GameObject& feedbackAudio;
    Engine::GameObject& gameTracer;
    Engine::GameObject& biomesTracer;
    Engine::GameObject& mainCamera;
    Engine::GameObject& ui;
    Engine::GameObject& controls;
    Engine::GameObject& autoSwitchFormChooser;
};

SceneLayout MakeSceneLayout(Engine::Scene& scene);

}  // namespace Quillo::SceneSetup
