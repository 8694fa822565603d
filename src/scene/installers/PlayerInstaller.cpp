/*
 * Builds the player in four steps that share one PlayerHandles: the figure, its collision, the
 * automatic tester, then form switching and pace. The figure step stores the spawner, the passing
 * detector and the mover, and the later steps copy those pointers into their own settings, so it
 * has to run before them. Wiring also goes outwards: the missions' factory receives the passing
 * detector and the palette changer receives the spawner, both of which were made too late for
 * their own installers.
 */
#include "scene/installers/PlayerInstaller.h"

#include <optional>

#include "devtools/AutoGameTester.h"
#include "engine/AudioSource.h"
#include "engine/Rigidbody.h"
#include "engine/SphereCollider.h"
#include "forms/InternalFormsChanger.h"
#include "forms/SessionFormsSettings.h"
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
#include "progression/ColorPalletePicker.h"
#include "repository/SaveDataRepository.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/common/FlashingTextItem.h"
#include "ui/common/UiBuild.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::SceneSetup {
namespace {

// A body that flies with the figure (the mover starts and stops it), with a small trigger on a layer
// when it is a detector.
Engine::GameObject& MakeCompanionBody(Engine::GameObject& parent, const char* name,
                                      std::optional<Player::Layers> layer) {
    auto& object = parent.CreateChild(name);
    object.AddComponent<Engine::Rigidbody>();
    // Without a layer the object gets no collider at all, so it has a body that can move but
    // nothing that can touch a wall. The position marker is made this way.
    if (layer) {
        object.SetLayer(Player::LayerIndex(*layer));
        auto& trigger = object.AddComponent<Engine::SphereCollider>();
        trigger.SetIsTrigger(true);
        trigger.SetRadius(0.1f);
    }
    return object;
}

// A player still at level 0 starts slower, when the content says how slow; the scene is built anew for every run,
// so the level read here is the one the run starts at. A scene without a save store has no player to ease in.
float StartSpeed(const Content::PaceContent& pace, const SceneOptions& options, float usual) {
    // The usual speed is kept in three cases: the content gives no level-zero speed, there is no
    // save store, or the level isn't 0. The store is tested before Level() is called, so a null
    // one is never followed. For example, with a usual speed of 10 and a level-zero speed of 6, a
    // save at level 0 gives 6 and one at level 1 gives 10.
    const auto* save = options.stores.saveData;
    if (!pace.LevelZeroStartSpeed || !save || save->Level() != 0) return usual;
    return *pace.LevelZeroStartSpeed;
}

// The spawn marker and both detectors fly with the figure as the mover's companions.
void InstallFigure(Engine::GameObject& player, SceneAssets& assets, const SceneOptions& options,
                   const PlayerInputs& inputs, PlayerHandles& handles) {
    auto& markerObject = MakeCompanionBody(player, "FigurePosition", std::nullopt);
    auto& markerBody = markerObject.AddComponent<Move::Core::PhysicMovingComponent>();
    auto& figurePosition = markerObject.AddComponent<Figures::FigurePosition>(inputs.cameras.trackingCamera);
    handles.figurePosition = &markerObject;
    auto& passingObject = MakeCompanionBody(player, "WallPassingDetector", Player::Layers::PlayerTrigger);
    handles.passingDetector = &passingObject.AddComponent<Player::Detectors::WallPassingDetector>();
    // The factory was built without a detector, so it gets one here. Its pointer isn't checked,
    // which means the missions must be installed before the player.
    inputs.missions.factory->SetWallPassingDetector(handles.passingDetector);
    auto& soCloseObject = MakeCompanionBody(player, "SoCloseDetector", Player::Layers::SoCloseTrigger);
    auto& soCloseBody = soCloseObject.AddComponent<Move::Core::PhysicMovingComponent>();

    Player::PlayerFigureSpawner::Settings spawnerSettings;
    spawnerSettings.figureContainer = &assets.FigureTemplates();
    spawnerSettings.sessionFormsSettings = inputs.forms.settings;
    // The spawner takes the marker's address, which is why the marker is built before it.
    spawnerSettings.figurePosition = &figurePosition;
    spawnerSettings.colorPalletePicker = inputs.progression.palettePicker;
    handles.figureSpawner =
        &player.CreateChild("PlayerFigureSpawner").AddComponent<Player::PlayerFigureSpawner>(spawnerSettings);
    inputs.progression.paletteChanger->SetPlayerFigureSpawner(handles.figureSpawner);
    // This detector's object was made earlier, but the detector itself has to wait because its
    // constructor takes the spawner.
    handles.soCloseDetector = &soCloseObject.AddComponent<Player::Detectors::SoCloseDetector>(handles.figureSpawner);

    Move::PlayerMover::Settings moverSettings;
    // The passing detector goes in directly as a moving component, while the marker and the
    // near-miss object each need a separate one. A companion left out of this list wouldn't be
    // moved along with the figure.
    moverSettings.additionalMovingComponents = {&markerBody, handles.passingDetector, &soCloseBody};
    moverSettings.playerFigureSpawner = handles.figureSpawner;
    // The figure's turn back is timed from the camera's fly-in.
    moverSettings.trackingCameraAnimationDurationMs = assets.GameContent().Pace.FlyInMilliseconds;
    // The mover's own default start speed goes in as the usual one, so it stays unchanged unless
    // the level-zero case applies.
    moverSettings.startSpeed = StartSpeed(assets.GameContent().Pace, options, moverSettings.startSpeed);
    handles.mover = &player.CreateChild("PlayerMover").AddComponent<Move::PlayerMover>(moverSettings);
}

// Needs the spawner from InstallFigure; called earlier, it would copy a null pointer into the
// settings.
void InstallCollision(Engine::GameObject& player, const SceneOptions& options, const PlayerInputs& inputs,
                      PlayerHandles& handles) {
    auto& collideObject = player.CreateChild("WallCollideDetector");
    Player::WallCollideDetector::Settings collideSettings;
    collideSettings.sessionStateProvider = inputs.session.provider;
    collideSettings.playerFigureSpawner = handles.figureSpawner;
    // The crash sound's source lives on the detector's own object and is added first, because the
    // settings need its address.
    collideSettings.destroyFigureAudioPlayer = &collideObject.AddComponent<Engine::AudioSource>("crash");
    collideSettings.sessionPointsCounter = inputs.session.pointsCounter;
    collideSettings.publisherAnalytics = options.publisherAnalytics;
    handles.collideDetector = &collideObject.AddComponent<Player::WallCollideDetector>(collideSettings);
    handles.collideDetector->SetSaveDataRepository(options.stores.saveData);
}

// Copies the spawner, the passing detector and the mover out of the handles, so it has to follow
// InstallFigure.
void InstallAutoTester(Engine::GameObject& object, const SceneOptions& options, const PlayerInputs& inputs,
                       const PlayerHandles& handles) {
    Tests::AutoGameTester::Settings testerSettings;
    testerSettings.spawnedWallContainer = inputs.walls.container;
    testerSettings.playerFigureSpawner = handles.figureSpawner;
    testerSettings.wallPassingDetector = handles.passingDetector;
    testerSettings.sessionFormsSettings = inputs.forms.settings;
    testerSettings.playerMover = handles.mover;
    testerSettings.sessionStateProvider = inputs.session.provider;
    // The simulated person takes the perfect player's place.
    object.SetActive(options.autoPlay && !options.humanPlayer);
    // The component is added whether or not the object is active, and after the flag is set. With
    // autoPlay on and humanPlayer on, the tester is therefore present but sits on an inactive
    // object; with autoPlay on alone, it is active.
    object.AddComponent<Tests::AutoGameTester>(testerSettings).SetWallLimit(options.autoWallLimit);
}

// Joins the figure's mover and spawner to the forms, then ties two pace components to the points
// counter: one acts on the mover's speed, the other on the wall spawner's distance.
void InstallSwitchFormAndPace(const SceneLayout& layout, SceneAssets& assets, const SceneOptions& options,
                              const PlayerInputs& inputs, PlayerHandles& handles) {
    SwitchForm::SwitchFormHandler::Settings switchSettings;
    switchSettings.playerMover = handles.mover;
    switchSettings.playerFigureSpawner = handles.figureSpawner;
    switchSettings.internalFormsChanger = inputs.forms.changer;
    switchSettings.sessionFormsSettings = inputs.forms.settings;
    handles.switchFormHandler = &layout.switchFormHandler.AddComponent<SwitchForm::SwitchFormHandler>(switchSettings);
    // The window always asks the player; headless runs may keep the random draw.
    handles.switchFormHandler->SetRandomAllFigures(options.randomSwitch);

    const Content::PaceContent& pace = assets.GameContent().Pace;
    // Kept in the handles because the particles controller is given it later. The distance
    // component below has no later user here, so its address is dropped.
    handles.speedIncreaser = &layout.pace.AddComponent<Player::PointsSpeedIncreaser>(
        Player::PointsSpeedIncreaser::Settings{handles.mover, inputs.session.pointsCounter, pace.PointsSpeed});
    layout.pace.AddComponent<Player::WallDistanceDecreaser>(Player::WallDistanceDecreaser::Settings{
        inputs.walls.spawner, inputs.session.pointsCounter, pace.PointsDistance});
}

}  // namespace

PlayerHandles InstallPlayer(const SceneLayout& layout, SceneAssets& assets, const SceneOptions& options,
                            const PlayerInputs& inputs) {
    PlayerHandles handles;
    // The caption and the sound depend on none of the other handles, so they can be added before
    // the steps whose order matters.
    handles.soCloseText = &layout.soCloseText.AddComponent<UI::Gameplay::FlashingTextItem>(
        UI::Gameplay::FlashingTextItem::Settings{1.25f, UI::Build::Theme{}.accent});
    handles.soCloseAudio = &layout.soCloseAudio.AddComponent<Engine::AudioSource>("so_close");
    // This call must stay first of the four, as the other three read what it stores in the
    // handles.
    InstallFigure(layout.player, assets, options, inputs, handles);
    InstallCollision(layout.player, options, inputs, handles);
    InstallAutoTester(layout.autoGameTester, options, inputs, handles);
    InstallSwitchFormAndPace(layout, assets, options, inputs, handles);
    return handles;
}

}  // namespace Quillo::SceneSetup
