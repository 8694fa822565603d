#include "scene/SceneBuilder.h"

#include "analytics/AdMediationDontDestroyManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/IPublisherAnalytics.h"
#include "analytics/PublisherAnalyticsDontDestroyManager.h"
#include "analytics/SocialSdkManager.h"
#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "cameras/ICameraRigAnimator.h"
#include "cameras/TrackingCameraMover.h"
#include "devtools/AutoGameTester.h"
#include "devtools/AutoSwitchFormChooser.h"
#include "engine/AudioSource.h"
#include "engine/PhysicsWorld.h"
#include "engine/RenderSettings.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "forms/InternalFormData.h"
#include "forms/InternalFormsChanger.h"
#include "forms/InternalFormsPicker.h"
#include "forms/SessionFormsSettings.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "missions/DailyMissionCreator.h"
#include "missions/DailyMissionFactory.h"
#include "player/Layers.h"
#include "player/PlayerFigureSpawner.h"
#include "player/PointsSpeedIncreaser.h"
#include "player/WallCollideDetector.h"
#include "player/WallDistanceDecreaser.h"
#include "player/detectors/SoCloseDetector.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/FigurePosition.h"
#include "player/move/PlayerMover.h"
#include "player/move/core/PhysicMovingComponent.h"
#include "player/switchform/SwitchFormHandler.h"
#include "progression/ColorPalleteChanger.h"
#include "progression/ColorPalleteData.h"
#include "progression/ColorPalletePicker.h"
#include "progression/ExperienceRewardSettings.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionRewardMeter.h"
#include "progression/SessionSummaryCollector.h"
#include "repository/SaveDataRepeater.h"
#include "scene/BiomesTracer.h"
#include "scene/CameraRig.h"
#include "scene/FeedbackSounds.h"
#include "scene/GameTracer.h"
#include "scene/PhysicsLayers.h"
#include "scene/ScreensBuilder.h"
#include "session/ObjectsInScene.h"
#include "session/PauseController.h"
#include "session/SessionObjects.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/common/FlashingTextItem.h"
#include "ui/common/UiBuild.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::SceneSetup {
namespace {

// A body that flies with the figure (the mover starts and stops it), with a small trigger on a layer
// when it is a detector.
Engine::GameObject& MakeCompanionBody(Engine::GameObject& parent, const char* name,
                                      std::optional<Player::Layers> layer) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Engine::Rigidbody>();
    if (layer) {
        object.SetLayer(Player::LayerIndex(*layer));
        auto& trigger = object.AddComponent<Engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.1f);
    }
    return object;
}

}  // namespace

void SceneBuilder::Build(Engine::Scene& scene) const {
    const Content::GameContent& content = _assets.GameContent();
    ConfigurePhysicsLayers(scene.Physics());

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
    auto& paletteData = progression.AddComponent<Colors::ColorPalleteData>();
    paletteData.SetStartColorPalletes(content.Palettes.StartPalettes);
    paletteData.SetColorPalletesRewards(content.Palettes.RewardPalettes);
    paletteData.SetLevelData(&levelData);
    auto& rewardData = progression.AddComponent<Rewards::RewardData>();
    rewardData.SetFormData(&formData);
    std::vector<const Rewards::IReward*> paletteRewards;
    for (const auto& reward : paletteData.GetAllRewards()) paletteRewards.push_back(&reward);
    rewardData.SetColorPalleteRewards(std::move(paletteRewards));
    rewardData.SetLevelData(&levelData);
    auto& experienceSettings = progression.AddComponent<Levels::ExperienceRewardSettings>();
    experienceSettings.SetPointsExperienceWall(content.Experience.PerWall);
    experienceSettings.SetPointsExperienceSoClose(content.Experience.PerNearMiss);
    experienceSettings.SetPointsExperienceMaxCombo(content.Experience.PerBestCombo);
    auto& experienceAdder = progression.AddComponent<Levels::SessionExperienceAdder>();
    experienceAdder.SetLevelData(&levelData);
    experienceAdder.SetExperienceRewardSettings(&experienceSettings);
    scene.CreateObject("SaveDataRepeater").AddComponent<Helpers::SaveDataRepeater>();

    Forms::InternalFormsPicker::Settings pickerSettings;
    pickerSettings.internalFormData = &formData;
    pickerSettings.levelData = &levelData;
    pickerSettings.rewardData = &rewardData;
    auto& formsPicker =
        scene.CreateObject("InternalFormsPicker").AddComponent<Forms::InternalFormsPicker>(pickerSettings);

    // The daily missions: the factory makes its generator before the creator fills the container.
    auto& missionsObject = scene.CreateObject("DailyMissions");
    DailyMissions::Core::ActiveDailyMissionsContainer::Settings missionsSettings;
    missionsSettings.reloadValueInSeconds = content.Missions.ReloadValueInSeconds;
    missionsSettings.maxMissionsCount = content.Missions.MaxMissionsCount;
    auto& missionsContainer =
        missionsObject.AddComponent<DailyMissions::Core::ActiveDailyMissionsContainer>(missionsSettings);
    DailyMissions::Core::DailyMissionFactory::Settings missionFactorySettings;
    missionFactorySettings.internalFormData = &formData;
    missionFactorySettings.levelData = &levelData;
    missionFactorySettings.sessionExperienceAdder = &experienceAdder;
    auto& missionFactory =
        missionsObject.AddComponent<DailyMissions::Core::DailyMissionFactory>(missionFactorySettings);
    missionsObject.AddComponent<DailyMissions::Core::DailyMissionCreator>(
        DailyMissions::Core::DailyMissionCreator::Settings{&missionFactory, &missionsContainer});

    // The picker applies the stored palette when it wakes, after the catalogue has built its map; the changer
    // it applies through is authored with the objects it tints further down.
    auto& palettePicker = scene.CreateObject("ColorPalletePicker").AddComponent<Colors::ColorPalletePicker>();
    palettePicker.SetPickedPallete(_assets.DefaultColorPallete());
    // The sky and fog the renderer draws, in the picked palette's colours (the changer repaints them).
    auto& renderSettings = scene.CreateObject("RenderSettings").AddComponent<Engine::RenderSettings>();
    renderSettings.Skybox()->SetColor(Engine::RenderSettings::SkyTopColorName, palettePicker.GetPicked().SkyboxFirst());
    renderSettings.Skybox()->SetColor(Engine::RenderSettings::SkyBottomColorName,
                                      palettePicker.GetPicked().SkyboxSecond());
    renderSettings.SetFogColor(palettePicker.GetPicked().FogColor());
    auto& paletteChanger = palettePicker.GetGameObject().AddComponent<Colors::ColorPalleteChanger>();
    if (!content.Palettes.StartPalettes.empty()) palettePicker.SetColorPalleteData(&paletteData);
    palettePicker.SetColorPalleteChanger(&paletteChanger);
    paletteChanger.SetRenderSettings(&renderSettings);
    auto& skinPicker =
        scene.CreateObject("WallSkinTexturePicker").AddComponent<Walls::Textures::WallSkinTexturePicker>();
    skinPicker.SetPickedSkin(&_assets.DefaultWallSkin());

    auto& trackingCamera = BuildCameraRig(scene, content.Animations.Find("TrackingCamera"));
    auto& soCloseText = scene.CreateObject("SoCloseText")
                            .AddComponent<UI::Gameplay::FlashingTextItem>(
                                UI::Gameplay::FlashingTextItem::Settings{1.25f, UI::Build::Theme{}.accent});
    auto& soCloseAudio = scene.CreateObject("SoCloseAudio").AddComponent<Engine::AudioSource>("so_close");

    // Everything below the dispatcher hears the run's transitions, in this order: the wall spawner and the
    // player mover before the forms changer, whose new set spawns the walls and the figure.
    auto& sessionObjectsObject = scene.CreateObject("SessionObjects");
    auto& dispatcher = sessionObjectsObject.AddComponent<SessionContainers::SessionObjects>();
    dispatcher.SetSessionStateProvider(&provider);

    auto& formsSettings =
        sessionObjectsObject.CreateChild("SessionFormsSettings").AddComponent<Configurations::SessionFormsSettings>();

    auto& wallsObject = sessionObjectsObject.CreateChild("SpawnedWalls");
    auto& container = wallsObject.AddComponent<Walls::Core::SpawnedWallContainer>();
    auto& cleaner = wallsObject.AddComponent<Walls::Core::PassedWallCleaner>();
    cleaner.SetSpawnedWallContainer(&container);
    paletteChanger.SetWallContainer(&container);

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

    // The player: the spawn marker and both detectors fly with the figure as the mover's companions.
    auto& playerObject = sessionObjectsObject.CreateChild("Player");
    auto& markerObject = MakeCompanionBody(playerObject, "FigurePosition", std::nullopt);
    auto& markerBody = markerObject.AddComponent<Move::Core::PhysicMovingComponent>();
    auto& figurePosition = markerObject.AddComponent<Figures::FigurePosition>(&trackingCamera);
    auto& passingObject = MakeCompanionBody(playerObject, "WallPassingDetector", Player::Layers::PlayerTrigger);
    auto& passingDetector = passingObject.AddComponent<Player::Detectors::WallPassingDetector>();
    missionFactory.SetWallPassingDetector(&passingDetector);
    auto& soCloseObject = MakeCompanionBody(playerObject, "SoCloseDetector", Player::Layers::SoCloseTrigger);
    auto& soCloseBody = soCloseObject.AddComponent<Move::Core::PhysicMovingComponent>();

    Player::PlayerFigureSpawner::Settings figureSpawnerSettings;
    figureSpawnerSettings.figureContainer = &_assets.FigureTemplates();
    figureSpawnerSettings.sessionFormsSettings = &formsSettings;
    figureSpawnerSettings.figurePosition = &figurePosition;
    figureSpawnerSettings.colorPalletePicker = &palettePicker;
    auto& figureSpawner = playerObject.CreateChild("PlayerFigureSpawner")
                              .AddComponent<Player::PlayerFigureSpawner>(figureSpawnerSettings);
    paletteChanger.SetPlayerFigureSpawner(&figureSpawner);
    auto& soCloseDetector = soCloseObject.AddComponent<Player::Detectors::SoCloseDetector>(&figureSpawner);

    Move::PlayerMover::Settings moverSettings;
    moverSettings.additionalMovingComponents = {&markerBody, &passingDetector, &soCloseBody};
    moverSettings.playerFigureSpawner = &figureSpawner;
    // The figure's turn back is timed from the camera's fly-in.
    moverSettings.trackingCameraAnimationDurationMs = content.Pace.FlyInMilliseconds;
    auto& mover = playerObject.CreateChild("PlayerMover").AddComponent<Move::PlayerMover>(moverSettings);

    auto& pointsCounter =
        sessionObjectsObject.CreateChild("SessionPointsCounter").AddComponent<Session::SessionPointsCounter>();
    auto& collideObject = playerObject.CreateChild("WallCollideDetector");
    Player::WallCollideDetector::Settings collideSettings;
    collideSettings.sessionStateProvider = &provider;
    collideSettings.playerFigureSpawner = &figureSpawner;
    collideSettings.destroyFigureAudioPlayer = &collideObject.AddComponent<Engine::AudioSource>("crash");
    collideSettings.sessionPointsCounter = &pointsCounter;
    collideSettings.publisherAnalytics = _options.publisherAnalytics;
    auto& collideDetector = collideObject.AddComponent<Player::WallCollideDetector>(collideSettings);

    auto& statistics =
        sessionObjectsObject.CreateChild("SessionSummaryCollector").AddComponent<Statistics::SessionSummaryCollector>();
    statistics.SetSessionExperienceAdder(&experienceAdder);
    statistics.SetActiveDailyMissionsContainer(&missionsContainer);
    // The creator and the ageing find the running biomes on their own object, which hears the run's end.
    auto& biomes = sessionObjectsObject.CreateChild("Biomes");
    auto& activeBiomes = biomes.AddComponent<Biomes::Core::ActiveBiomesContainer>();
    Biomes::Core::BiomeCreator::Settings creatorSettings;
    creatorSettings.objects = &objectsInScene;
    creatorSettings.sessionPointsController = &pointsCounter;
    creatorSettings.biomesContainer = &_assets.BiomeTemplates();
    creatorSettings.minBiomBreakIntervalPoints = content.Biomes.MinBreak;
    creatorSettings.maxBiomBreakIntervalPoints = content.Biomes.MaxBreak;
    creatorSettings.pointsBiomesCount = content.Biomes.BiomesCount;
    creatorSettings.createChances = content.Biomes.CreateChances;
    auto& biomeCreator = biomes.AddComponent<Biomes::Core::BiomeCreator>(creatorSettings);
    auto& biomeLifetime = biomes.AddComponent<Biomes::Core::BiomeLifetimeUpdater>();

    Tests::AutoGameTester::Settings testerSettings;
    testerSettings.spawnedWallContainer = &container;
    testerSettings.playerFigureSpawner = &figureSpawner;
    testerSettings.wallPassingDetector = &passingDetector;
    testerSettings.sessionFormsSettings = &formsSettings;
    testerSettings.playerMover = &mover;
    testerSettings.sessionStateProvider = &provider;
    auto& testerObject = sessionObjectsObject.CreateChild("AutoGameTester");
    testerObject.SetActive(_options.autoPlay);
    testerObject.AddComponent<Tests::AutoGameTester>(testerSettings).SetWallLimit(_options.autoWallLimit);

    Forms::InternalFormsChanger::Settings changerSettings;
    changerSettings.sessionFormsSettings = &formsSettings;
    changerSettings.internalFormsPicker = &formsPicker;
    auto& changer =
        sessionObjectsObject.CreateChild("FormsChanger").AddComponent<Forms::InternalFormsChanger>(changerSettings);

    SwitchForm::SwitchFormHandler::Settings switchSettings;
    switchSettings.playerMover = &mover;
    switchSettings.playerFigureSpawner = &figureSpawner;
    switchSettings.internalFormsChanger = &changer;
    switchSettings.sessionFormsSettings = &formsSettings;
    auto& switchFormHandler = sessionObjectsObject.CreateChild("SwitchFormHandler")
                                  .AddComponent<SwitchForm::SwitchFormHandler>(switchSettings);
    // The window always asks the player; headless runs may keep the random draw.
    switchFormHandler.SetRandomAllFigures(_options.randomSwitch);

    // The run's pace, its reward meter and its pause hear the run's transitions too.
    auto& paceObject = sessionObjectsObject.CreateChild("Pace");
    paceObject.AddComponent<Player::PointsSpeedIncreaser>(
        Player::PointsSpeedIncreaser::Settings{&mover, &pointsCounter, content.Pace.PointsSpeed});
    paceObject.AddComponent<Player::WallDistanceDecreaser>(
        Player::WallDistanceDecreaser::Settings{&spawner, &pointsCounter, content.Pace.PointsDistance});
    auto& rewardMeter = sessionObjectsObject.CreateChild("SessionRewardMeter")
                            .AddComponent<Rewards::SessionRewardMeter>(&rewardData, &levelData);
    auto& pauseController =
        sessionObjectsObject.CreateChild("PauseController").AddComponent<Session::PauseController>();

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
    references.playerTrackingCamera = &trackingCamera;
    references.soCloseDetector = &soCloseDetector;
    references.wallPassingDetector = &passingDetector;
    references.wallCollideDetector = &collideDetector;
    references.playerFigureSpawner = &figureSpawner;
    references.sessionPointsCounter = &pointsCounter;
    references.playerMover = &mover;
    references.biomeCreator = &biomeCreator;
    references.biomeLifetimeService = &biomeLifetime;
    references.soCloseText = &soCloseText;
    references.activeBiomesContainer = &activeBiomes;
    references.sessionStatisticCollector = &statistics;
    references.sessionExperienceAdder = &experienceAdder;
    references.soCloseAudioPlayer = &soCloseAudio;
    references.pauseController = &pauseController;
    objectsInScene.SetReferences(std::move(references));

    // The outside SDKs: the three keepers live across reloads, the manager comes with every scene.
    const Analytics::OutsideSdks& sdks = _options.sdks;
    scene.CreateObject("PublisherAnalytics")
        .AddComponent<Analytics::PublisherAnalyticsDontDestroyManager>(_options.publisherAnalytics);
    scene.CreateObject("AdMediation")
        .AddComponent<Analytics::AdMediationDontDestroyManager>(sdks.adMediation, sdks.settings.adMediationSdkKey);
    scene.CreateObject("SocialSdk").AddComponent<Analytics::SocialSdkManager>(sdks.social);
    Analytics::AnalyticsManager::Settings analyticsSettings;
    analyticsSettings.rewardData = &rewardData;
    analyticsSettings.levelData = &levelData;
    analyticsSettings.gameAnalytics = sdks.gameAnalytics;
    analyticsSettings.attribution = sdks.attribution;
    analyticsSettings.publisher = _options.publisherAnalytics;
    analyticsSettings.attributionAppToken = sdks.settings.attributionAppToken;
    auto& analyticsManager =
        scene.CreateObject("AnalyticsManager").AddComponent<Analytics::AnalyticsManager>(analyticsSettings);

    ScreensInputs screensInputs;
    screensInputs.sessionStateProvider = &provider;
    screensInputs.analyticsManager = &analyticsManager;
    screensInputs.playerFigureSpawner = &figureSpawner;
    screensInputs.playerMover = &mover;
    screensInputs.formData = &formData;
    screensInputs.sessionFormsSettings = &formsSettings;
    screensInputs.colorPalletePicker = &palettePicker;
    screensInputs.pauseController = &pauseController;
    screensInputs.switchFormHandler = &switchFormHandler;
    screensInputs.trackingCamera = &trackingCamera.GetGameObject();
    screensInputs.pointsCounter = &pointsCounter;
    screensInputs.levelData = &levelData;
    screensInputs.rewardMeter = &rewardMeter;
    screensInputs.nearMissCaption = &soCloseText.GetGameObject();
    screensInputs.keyBindings = _options.keyBindings;
    auto& feedbackAudio = scene.CreateObject("FeedbackAudio");
    FeedbackSounds::Settings soundSettings;
    soundSettings.wallPassingDetector = &passingDetector;
    soundSettings.levelData = &levelData;
    soundSettings.pass = &feedbackAudio.CreateChild("PassAudio").AddComponent<Engine::AudioSource>("pass");
    soundSettings.levelUp = &feedbackAudio.CreateChild("LevelUpAudio").AddComponent<Engine::AudioSource>("level_up");
    soundSettings.click = &feedbackAudio.CreateChild("ClickAudio").AddComponent<Engine::AudioSource>("click");
    screensInputs.audioSources = scene.FindAll<Engine::AudioSource>();
    // The tracer hears the run's transitions before the screens react to them.
    GameTracer::Settings tracerSettings{&provider, &passingDetector, &levelData};
    scene.CreateObject("GameTracer").AddComponent<GameTracer>(tracerSettings);
    scene.CreateObject("BiomesTracer")
        .AddComponent<BiomesTracer>(&activeBiomes, trackingCamera.GetComponent<Cameras::ICameraRigAnimator>());
    const Screens screens = BuildScreens(scene, _assets, screensInputs);
    soundSettings.buttonsRoot = screens.canvas;
    feedbackAudio.AddComponent<FeedbackSounds>(soundSettings);

    auto& chooserObject = scene.CreateObject("AutoSwitchFormChooser");
    chooserObject.SetActive(_options.autoPlay);
    chooserObject.AddComponent<Tests::AutoSwitchFormChooser>(screens.switchFormScreen);
}

}  // namespace Quillo::SceneSetup
