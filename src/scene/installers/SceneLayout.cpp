#include "scene/installers/SceneLayout.h"

namespace Quillo::SceneSetup {

// The order is decided here and only here (an object's components wake in the order its installer adds them):
// - the run's state and the registry first, then the catalogues, which wake before the pickers that read them;
// - the palette picker applies the stored palette when it wakes, after the catalogue has built its map;
// - below the dispatcher everything hears the run's transitions in this order: the wall spawner and the player
//   mover before the forms changer, whose new set spawns the walls and the figure; the pace, the reward meter and
//   the pause after it;
// - the tracers hear the run's transitions before the screens react to them.
SceneLayout MakeSceneLayout(Engine::Scene& scene) {
    auto& sessionStateProvider = scene.CreateObject("SessionStateProvider");
    auto& objectsInScene = scene.CreateObject("ObjectsInScene");
    auto& progression = scene.CreateObject("Progression");
    auto& saveDataRepeater = scene.CreateObject("SaveDataRepeater");
    auto& formsPicker = scene.CreateObject("InternalFormsPicker");
    auto& dailyMissions = scene.CreateObject("DailyMissions");
    auto& colorPalletePicker = scene.CreateObject("ColorPalletePicker");
    auto& renderSettings = scene.CreateObject("RenderSettings");
    auto& wallSkinPicker = scene.CreateObject("WallSkinTexturePicker");
    auto& trackingCamera = scene.CreateObject("TrackingCamera");
    auto& soCloseText = scene.CreateObject("SoCloseText");
    auto& soCloseAudio = scene.CreateObject("SoCloseAudio");
    auto& sessionObjects = scene.CreateObject("SessionObjects");
    return SceneLayout{
        scene,
        sessionStateProvider,
        objectsInScene,
        progression,
        saveDataRepeater,
        formsPicker,
        dailyMissions,
        colorPalletePicker,
        renderSettings,
        wallSkinPicker,
        trackingCamera,
        soCloseText,
        soCloseAudio,
        sessionObjects,
        sessionObjects.CreateChild("SessionFormsSettings"),
        sessionObjects.CreateChild("SpawnedWalls"),
        sessionObjects.CreateChild("WallSpawner"),
        sessionObjects.CreateChild("Player"),
        sessionObjects.CreateChild("SessionPointsCounter"),
        sessionObjects.CreateChild("SessionSummaryCollector"),
        sessionObjects.CreateChild("Biomes"),
        sessionObjects.CreateChild("AutoGameTester"),
        sessionObjects.CreateChild("HumanPlayer"),
        sessionObjects.CreateChild("FormsChanger"),
        sessionObjects.CreateChild("SwitchFormHandler"),
        sessionObjects.CreateChild("Pace"),
        sessionObjects.CreateChild("SessionParticles"),
        sessionObjects.CreateChild("SessionRewardMeter"),
        sessionObjects.CreateChild("PauseController"),
        scene.CreateObject("PublisherAnalytics"),
        scene.CreateObject("AdMediation"),
        scene.CreateObject("SocialSdk"),
        scene.CreateObject("AnalyticsManager"),
        scene.CreateObject("FeedbackAudio"),
        scene.CreateObject("GameTracer"),
        scene.CreateObject("BiomesTracer"),
        scene.CreateObject("MainCamera"),
        scene.CreateObject("UI"),
        scene.CreateObject("Controls"),
        scene.CreateObject("AutoSwitchFormChooser"),
    };
}

}  // namespace Quillo::SceneSetup
