/*
 * Gathers pointers from the installed subsystems into one set of references and hands it to the
 * session's shared object, through which parts can reach each other without being wired one by
 * one. It creates nothing and owns nothing. It runs after the installers, since it copies the
 * pointers they left in their handles.
 */
#include "scene/installers/InstalledSubsystems.h"

#include <utility>

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "cameras/TrackingCameraMover.h"
#include "engine/AudioSource.h"
#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/WallCollideDetector.h"
#include "player/detectors/SoCloseDetector.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/move/PlayerMover.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "session/ObjectsInScene.h"
#include "session/PauseController.h"
#include "session/SessionPointsCounter.h"
#include "ui/common/FlashingTextItem.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::SceneSetup {

// The session's objectsInScene is used without a check and must not be null. The other pointers
// are passed on as they are, so a handle that was never filled arrives as null.
void RegisterSharedObjects(const InstalledSubsystems& installed) {
    const auto& session = installed.session;
    const auto& progression = installed.progression;
    const auto& walls = installed.walls;
    const auto& player = installed.player;
    const auto& biomes = installed.biomesAndCameras;
    // Filled completely before it is handed over, so the shared object receives the whole set in
    // one call. Handles changed afterwards have no effect on it.
    SessionContainers::ObjectsInScene::References references;
    references.sessionWallSpawner = walls.spawner;
    references.wallConstructor = walls.constructor;
    references.spawnedWallContainer = walls.container;
    references.formsChanger = installed.forms.changer;
    references.sessionFormsSettings = installed.forms.settings;
    references.passedWallCleaner = walls.cleaner;
    references.rewardData = progression.rewardData;
    references.levelData = progression.levelData;
    references.colorPalletePicker = progression.palettePicker;
    references.playerTrackingCamera = biomes.trackingCamera;
    references.soCloseDetector = player.soCloseDetector;
    references.wallPassingDetector = player.passingDetector;
    references.wallCollideDetector = player.collideDetector;
    references.playerFigureSpawner = player.figureSpawner;
    references.sessionPointsCounter = session.pointsCounter;
    references.playerMover = player.mover;
    references.biomeCreator = biomes.biomeCreator;
    references.biomeLifetimeService = biomes.biomeLifetime;
    references.soCloseText = player.soCloseText;
    references.activeBiomesContainer = biomes.activeBiomes;
    references.sessionStatisticCollector = progression.statistics;
    references.sessionExperienceAdder = progression.experienceAdder;
    references.soCloseAudioPlayer = player.soCloseAudio;
    references.pauseController = session.pauseController;
    // The biome creator is given this same object while it is being installed, before the
    // references are set here, so it can rely on them only after this call.
    session.objectsInScene->SetReferences(std::move(references));
}

}  // namespace Quillo::SceneSetup
