/*
 * Builds the game's screens on one canvas and joins them to the objects that earlier installers
 * made. InstallScreens bundles its inputs in a ScreensContext, and the build functions fill a
 * Panels value with the controls they create. Once the panels and the screen switcher exist, the
 * Install and Bind functions tie clicks, keys and run logic to those controls. Most keys press the
 * same button a tap would, so both share one handler. Order matters in two ways: a pointer has to
 * be set before it is handed on, and later children of the canvas are drawn over earlier ones.
 */
#include "scene/installers/ScreensInstaller.h"

#include <string>
#include <vector>

#include "analytics/AnalyticsManager.h"
#include "cameras/TrackingCameraMover.h"
#include "devtools/AutoGameTester.h"
#include "devtools/AutoSwitchFormChooser.h"
#include "devtools/DeveloperPanel.h"
#include "devtools/HumanPlayer.h"
#include "engine/AudioSource.h"
#include "engine/InputBindings.h"
#include "engine/RenderSettings.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "forms/InternalFormData.h"
#include "forms/SessionFormsSettings.h"
#include "missions/DailyMissionCreator.h"
#include "player/CrashMoment.h"
#include "player/PlayerFigureSpawner.h"
#include "player/WallCollideDetector.h"
#include "player/detectors/SoCloseDetector.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/move/PlayerMover.h"
#include "player/switchform/SwitchFormHandler.h"
#include "progression/ColorPalletePicker.h"
#include "scene/CameraFlyIn.h"
#include "scene/FeedbackSounds.h"
#include "scene/PlayerSettingsEffects.h"
#include "scene/ShakeTracer.h"
#include "session/IStateAnimator.h"
#include "session/PauseController.h"
#include "session/RestartRunStarter.h"
#include "session/SceneHelper.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "session/StartSessionController.h"
#include "ui/MenuPanel.h"
#include "ui/PausePanel.h"
#include "ui/ResumeCountdown.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/collection/CollectionPanel.h"
#include "ui/common/FlashingTextItem.h"
#include "ui/common/KeyboardControls.h"
#include "ui/common/PlaceholderPanel.h"
#include "ui/common/ScreenFlashItem.h"
#include "ui/common/UiBuild.h"
#include "ui/dailymissions/MissionsPanel.h"
#include "ui/gameover/GameOverPanel.h"
#include "ui/gameplay/CurrentFormHighlight.h"
#include "ui/gameplay/FirstRunHint.h"
#include "ui/gameplay/FormButtonKeyHints.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/progress/ProgressPanel.h"
#include "ui/settings/KeyBindingsItem.h"
#include "ui/settings/PictureOutlineItem.h"
#include "ui/settings/SettingsPanel.h"
#include "ui/settings/SettingsSwitchesItem.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormPanel.h"
#include "ui/switchform/SwitchFormScreen.h"
#include "walls/core/SpawnedWallContainer.h"
#include "walls/textures/WallSkinData.h"
#include "walls/textures/WallSkinTexturePicker.h"

namespace Quillo::SceneSetup {
namespace {

using UIScreens = UI::UIScreenSwitcher::UIScreens;

// What the panels are built from and what their controls are bound to.
struct ScreensContext {
    // The references are borrowed and hold good while InstallScreens runs. Callbacks outlive that
    // call, so they capture Ref handles, plain pointers or numbers and not the context itself.
    const SceneLayout& layout;
    SceneAssets& assets;
    const SceneOptions& options;
    const InstalledSubsystems& installed;
    const AnalyticsHandles& analytics;
    // Worked out once from the palette picked at install time and held by value, so the panels
    // built in this pass share one set of colours.
    UI::Build::Theme theme;
};

// The built panels' controls, for binding.
struct Panels {
    // Filled by MakePanelRoots before any panel is built, then handed as a whole to the switcher.
    UI::UIScreenSwitcher::Settings roots;
    UI::MenuPanel menu;
    UI::Gameplay::GamePlayPanel hud;
    UI::PausePanel pause;
    UI::GameOver::GameOverPanel gameOver;
    // The one control kept from the progress panel, because BindControls and BindKeys need nothing
    // else from it.
    Engine::Ui::Button* progressBack = nullptr;
    UI::Collection::CollectionPanel collection;
    Engine::Ui::Button* collectionBack = nullptr;
    UI::SwitchForm::SwitchFormPanel choice;
    UI::DailyMissions::MissionsPanel missions;
    UI::PlayerSettings::SettingsPanel settings;
    // Null until InstallControls adds the container. It is the component, while hud.formButtons is
    // the object the component sits on. BindKeys reads it, so BindKeys has to come after
    // InstallControls.
    UI::Gameplay::SessionFormButtonContainer* formButtons = nullptr;
    Settings::DeveloperPanel developer;
};

// The theme's colours, with the main controls in the picked palette's colours.
UI::Build::Theme ThemeFor(const Colors::ColorPalletePicker* picker) {
    UI::Build::Theme theme;
    // With no picker the panels are built in the theme's default colours.
    if (!picker) return theme;
    const auto& palette = picker->GetPicked();
    const glm::vec4 panel = palette.FigurePanelColor();
    // A palette colour with zero alpha counts as not set and leaves the default in place.
    // Otherwise just its red, green and blue are taken: a panel colour of (0.2, 0.4, 0.6, 0.3)
    // gives a button colour of (0.2, 0.4, 0.6, 0.85).
    if (panel.w > 0.0f) theme.button = {panel.x, panel.y, panel.z, 0.85f};
    const glm::vec4 figure = palette.FigureColor();
    // The same zero-alpha rule, but the accent is made fully opaque whatever alpha the palette
    // holds.
    if (figure.w > 0.0f) theme.accent = {figure.x, figure.y, figure.z, 1.0f};
    return theme;
}

// Makes a new child spanning the canvas from corner (0, 0) to corner (1, 1) and returns its
// object, so each call adds one more layer on top of those already there.
Engine::GameObject& PanelRoot(Engine::GameObject& canvas, const std::string& name) {
    return UI::Build::Stretch(canvas, name, glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
}

// One portrait canvas holding the cover and the panels' roots.
void MakePanelRoots(const ScreensContext& context, Engine::GameObject& canvas, Panels& panels) {
    canvas.AddComponent<Engine::Ui::RectTransform>();
    canvas.AddComponent<Engine::Ui::Canvas>();
    auto& roots = panels.roots;
    roots.sessionStateProvider = context.installed.session.provider;
    roots.playerFigureSpawner = context.installed.player.figureSpawner;
    // The order of these calls is the drawing order of the panels. The cover is made after the
    // others so that it hides them; a panel root added below it would show through in front.
    roots.menu = &PanelRoot(canvas, "MenuPanel");
    roots.gameOver = &PanelRoot(canvas, "GameOverPanel");
    roots.progress = &PanelRoot(canvas, "ProgressPanel");
    roots.gamePlay = &PanelRoot(canvas, "GamePlayPanel");
    roots.pause = &PanelRoot(canvas, "PausePanel");
    roots.collection = &PanelRoot(canvas, "CollectionPanel");
    roots.switchForm = &PanelRoot(canvas, "SwitchFormPanel");
    roots.missions = &PanelRoot(canvas, "MissionsPanel");
    roots.settings = &PanelRoot(canvas, "SettingsPanel");
    roots.developer = &PanelRoot(canvas, "DeveloperPanel");
    // The cover: the sky's colour over everything until the menu is up.
    roots.plug = &PanelRoot(canvas, "Plug");
    const auto* picker = context.installed.progression.palettePicker;
    // Without a picker the cover is black. The sky's own alpha is dropped when the cover is
    // filled, because a cover that is partly transparent would let the panels be seen.
    const glm::vec4 sky = picker ? picker->GetPicked().SkyboxFirst() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    UI::Build::Fill(*roots.plug, {sky.x, sky.y, sky.z, 1.0f});
}

// The player's settings one tap from the menu, with the same sound switch as the menu's.
void BuildSettingsPanel(const ScreensContext& context, const std::vector<Engine::AudioSource*>& audioSources,
                        Panels& panels) {
    UI::PlayerSettings::SettingsPanelInputs inputs;
    inputs.preferences = context.options.stores.preferences;
    inputs.keyBindings = context.options.keyBindings;
    // This is the same list the menu panel gets, which is what lets either switch act on the same
    // sounds.
    inputs.audioSources = audioSources;
    inputs.soundOnSprite = context.assets.SoundSprite(true);
    inputs.soundOffSprite = context.assets.SoundSprite(false);
    panels.settings = UI::PlayerSettings::BuildSettingsPanel(*panels.roots.settings, inputs, context.theme);
}

// What the stored settings change in the scene, applied at once and after every change on the panel.
void InstallSettingsEffects(const ScreensContext& context, const Panels& panels) {
    const auto& cameras = context.installed.biomesAndCameras;
    PlayerSettingsEffects::Settings effects;
    effects.preferences = context.options.stores.preferences;
    // Without a tracking camera the shake and view settings stay at their defaults and no shake
    // tracer is added; the remaining effects are still installed.
    if (auto* camera = cameras.trackingCamera) {
        effects.shakeCamera = camera->GetShakeCamera();
        effects.cameraViews = camera->GetGameObject().GetComponent<Engine::Anim::Animator>();
        // So a trace shows whether the camera shook.
        context.layout.ui.AddComponent<ShakeTracer>(camera->GetShakeCamera());
    }
    // The fly-in's clip and its driving component sit on the same camera object, so both are
    // looked up together or not at all.
    if (auto* mainCamera = cameras.mainCamera) {
        effects.flyInClip = mainCamera->GetComponent<Engine::Anim::Animator>();
        effects.flyIn = mainCamera->GetComponent<CameraFlyIn>();
    }
    effects.renderSettings = context.layout.renderSettings.GetComponent<Engine::RenderSettings>();
    // The outline item goes on the object that holds the form buttons, so the gameplay panel has
    // to be built before this function runs.
    effects.formPictures = &panels.hud.formButtons->AddComponent<UI::PlayerSettings::PictureOutlineItem>();
    const Engine::Ref<PlayerSettingsEffects> applier =
        &context.layout.ui.AddComponent<PlayerSettingsEffects>(std::move(effects));
    // The callback holds a Ref and tests it when a switch changes, since the panel's event may
    // outlast the component that applies the settings.
    panels.settings.switches->OnChanged.Subscribe([applier] {
        if (applier) applier->Apply();
    });
}

// Fills one inputs struct per panel from the installed subsystems and passes it with that panel's
// root to the builder. It needs the roots in place and leaves two members of Panels for later: the
// developer panel and the form button container. The list of sounds is taken by value so that it
// can be moved into the last panel that wants it.
void BuildPanels(const ScreensContext& context, std::vector<Engine::AudioSource*> audioSources, Panels& panels) {
    SceneAssets& assets = context.assets;
    const auto& installed = context.installed;
    const auto& roots = panels.roots;
    // Has to come before the list of sounds is moved into the menu's inputs below. After that move
    // the list can no longer be relied on, and the settings panel would have no sources to switch.
    BuildSettingsPanel(context, audioSources, panels);
    UI::MenuPanelInputs menuInputs;
    menuInputs.levelData = installed.progression.levelData;
    menuInputs.audioSources = std::move(audioSources);
    menuInputs.soundOnSprite = assets.SoundSprite(true);
    menuInputs.soundOffSprite = assets.SoundSprite(false);
    menuInputs.saveData = context.options.stores.saveData;
    menuInputs.preferences = context.options.stores.preferences;
    panels.menu = UI::BuildMenuPanel(*roots.menu, menuInputs, context.theme);

    UI::Gameplay::GamePlayPanelInputs hudInputs;
    hudInputs.pointsCounter = installed.session.pointsCounter;
    hudInputs.levelData = installed.progression.levelData;
    hudInputs.rewardMeter = installed.progression.rewardMeter;
    // The caption is made by the player's installer and not by the panel, so it must already exist
    // when the gameplay panel is built.
    hudInputs.nearMissCaption = &installed.player.soCloseText->GetGameObject();
    hudInputs.levelUpAnimation = assets.GameContent().Animations.Find("PointsWithBar");
    hudInputs.rewardData = installed.progression.rewardData;
    hudInputs.colorPalletePicker = installed.progression.palettePicker;
    panels.hud = UI::Gameplay::BuildGamePlayPanel(*roots.gamePlay, hudInputs, context.theme);
    UI::Gameplay::FirstRunHint::Settings hint;
    hint.preferences = context.options.stores.preferences;
    hint.pointsCounter = installed.session.pointsCounter;
    hint.keyBindings = context.options.keyBindings;
    UI::Gameplay::BuildFirstRunHint(*roots.gamePlay, hint, context.theme);

    panels.pause = UI::BuildPausePanel(*roots.pause, context.theme, installed.session.pauseController);
    UI::GameOver::GameOverPanelInputs gameOverInputs;
    gameOverInputs.pointsCounter = installed.session.pointsCounter;
    gameOverInputs.saveData = context.options.stores.saveData;
    gameOverInputs.summaryCollector = installed.progression.statistics;
    panels.gameOver = UI::GameOver::BuildGameOverPanel(*roots.gameOver, gameOverInputs, context.theme);
    UI::Progress::ProgressPanelInputs progressInputs;
    progressInputs.levelData = installed.progression.levelData;
    progressInputs.rewardData = installed.progression.rewardData;
    progressInputs.colorPalletePicker = installed.progression.palettePicker;
    // The builder returns the panel's controls, and just the back button is picked out of them.
    panels.progressBack = UI::Progress::BuildProgressPanel(*roots.progress, progressInputs, context.theme).back;
    UI::Collection::CollectionPanelInputs collectionInputs;
    collectionInputs.formData = installed.progression.formData;
    collectionInputs.formsPicker = installed.forms.picker;
    collectionInputs.wallSkinData = installed.progression.wallSkinData;
    // Looked up on its scene object, so it is found only if the component was put there before the
    // screens are installed.
    collectionInputs.wallSkinPicker =
        context.layout.wallSkinPicker.GetComponent<Walls::Textures::WallSkinTexturePicker>();
    collectionInputs.palleteData = installed.progression.paletteData;
    collectionInputs.palletePicker = installed.progression.palettePicker;
    panels.collection = UI::Collection::BuildCollectionPanel(*roots.collection, collectionInputs, context.theme);
    // Copied beside progressBack so that the binding code can treat both back buttons alike.
    panels.collectionBack = panels.collection.back;

    UI::SwitchForm::SwitchFormPanelInputs choiceInputs;
    // Both templates are passed by address and stay with the assets, so the assets have to outlast
    // whatever the choice panel makes from them.
    choiceInputs.itemTemplate = &assets.SwitchFormItemTemplate();
    choiceInputs.pickedTemplate = &assets.FormButtonTemplate();
    choiceInputs.formData = installed.progression.formData;
    choiceInputs.colorPalletePicker = installed.progression.palettePicker;
    choiceInputs.timerSeconds = assets.GameContent().Pace.SwitchFormTimerSeconds;
    choiceInputs.showAnimation = assets.GameContent().Animations.Find("SwitchFormPanel");
    panels.choice = UI::SwitchForm::BuildSwitchFormPanel(*roots.switchForm, choiceInputs, context.theme);

    // The list one tap from the menu, and the pop-up over the gameplay panel so a mission done mid-run is told at once.
    UI::DailyMissions::MissionsInputs missionsInputs;
    // The same inputs serve the list and the pop-up, so both show the missions of one container.
    missionsInputs.missionsContainer = installed.missions.container;
    missionsInputs.colorPalletePicker = installed.progression.palettePicker;
    panels.missions = UI::DailyMissions::BuildMissionsPanel(*roots.missions, missionsInputs, context.theme);
    UI::DailyMissions::BuildCompleteDailyMissionPopup(
        *roots.gamePlay, missionsInputs, assets.GameContent().Animations.Find("CompleteDailyMission"), context.theme);
}

// The developer panel: the level, the resets and the automatic player, for the game's makers; only a developer's
// key opens it.
void BuildDeveloper(const ScreensContext& context, Engine::Ui::EventSystem& events, Panels& panels) {
    const auto& installed = context.installed;
    Settings::DeveloperPanelInputs inputs;
    inputs.sessionController = installed.session.provider;
    // The tester and the mission creator are fetched from their scene objects, so the installers
    // that add them have to run before the screens are built.
    inputs.autoGameTester = context.layout.autoGameTester.GetComponent<Tests::AutoGameTester>();
    inputs.levelData = installed.progression.levelData;
    inputs.dailyMissionCreator = context.layout.dailyMissions.GetComponent<DailyMissions::Core::DailyMissionCreator>();
    inputs.colorPalleteData = installed.progression.paletteData;
    inputs.colorPalletePicker = installed.progression.palettePicker;
    inputs.wallSkinTexturePicker = context.layout.wallSkinPicker.GetComponent<Walls::Textures::WallSkinTexturePicker>();
    // The callback keeps the plain pointer to the skin data, which therefore has to live as long
    // as the panel. Without the data the callback is not set.
    if (const auto* skins = installed.progression.wallSkinData)
        inputs.isWallSkinOpen = [skins](Walls::Textures::WallSkins skin) { return skins->IsOpen(skin); };
    // The content check keeps Default among the start skins.
    for (const auto& skin : context.assets.StartWallSkins())
        if (skin.Skin() == Walls::Textures::WallSkins::Default) inputs.defaultWallSkin = &skin;
    inputs.saveData = context.options.stores.saveData;
    inputs.eventSystem = &events;
    panels.developer = Settings::BuildDeveloperPanel(*panels.roots.developer, inputs, context.theme);
}

// After a restart from the game-over panel the fresh scene presses its own play control once its menu is up.
void InstallRestartRunStarter(const ScreensContext& context, const Panels& panels, const ScreensHandles& screens) {
    Session::RestartRunStarter::Settings starter;
    // The SceneHelper is given this same option in InstallControls, so the control that asks for a
    // new run and the starter that answers it work on one request.
    starter.request = context.options.restartRequest;
    starter.screenSwitcher = screens.switcher;
    starter.sessionStateProvider = context.installed.session.provider;
    const Engine::Ref<Engine::Ui::Button> play = panels.menu.play;
    // Presses the menu's button instead of starting the run itself, so the run begins through the
    // handler of an ordinary tap, analytics included. This is set up before BindControls
    // subscribes that handler, which works because the press comes later, when the menu is up.
    starter.play = [play] {
        if (play) play->Press();
    };
    context.layout.controls.AddComponent<Session::RestartRunStarter>(starter);
}

// The form buttons of the run's set on the gameplay panel, the pause and the switch-form handling on the switcher,
// and the controls that start a run and reload the scene.
void InstallControls(const ScreensContext& context, Panels& panels, ScreensHandles& screens) {
    // Needs the switcher and the choice screen already set in the handles, because they are passed
    // on below. It adds the start controller and the scene helper to the handles, and BindControls
    // then reads them from there.
    const auto& installed = context.installed;
    UI::Gameplay::SessionFormButtonContainer::Settings buttons;
    buttons.playerFigureSpawner = installed.player.figureSpawner;
    buttons.buttonTemplate = &context.assets.FormButtonTemplate();
    buttons.formData = installed.progression.formData;
    buttons.sessionFormsSettings = installed.forms.settings;
    buttons.colorPalletePicker = installed.progression.palettePicker;
    buttons.screenSwitcher = screens.switcher;
    // Kept in Panels because the highlight and the key hints just below, and later the number
    // keys, all work on this one container.
    panels.formButtons = &panels.hud.formButtons->AddComponent<UI::Gameplay::SessionFormButtonContainer>(buttons);
    // The current form's frame and, while a keyboard is in use, each button's key.
    UI::Gameplay::CurrentFormHighlight::Settings highlight;
    highlight.buttons = panels.formButtons;
    highlight.playerFigureSpawner = installed.player.figureSpawner;
    panels.hud.formButtons->AddComponent<UI::Gameplay::CurrentFormHighlight>(highlight);
    UI::Gameplay::FormButtonKeyHints::Settings keyHints;
    keyHints.buttons = panels.formButtons;
    keyHints.keyBindings = context.options.keyBindings;
    panels.hud.formButtons->AddComponent<UI::Gameplay::FormButtonKeyHints>(keyHints);

    // The pause controller and the switch-form handler were installed before any screen existed,
    // so they receive the switcher only now. If either is absent its wiring is skipped and the
    // rest goes on.
    if (auto* pause = installed.session.pauseController) pause->SetUIController(screens.switcher);
    if (auto* handler = installed.player.switchFormHandler)
        handler->SetChoiceScreen(installed.progression.formData, installed.progression.palettePicker, screens.switcher,
                                 screens.switchFormScreen);

    Session::StartSessionController::Settings start;
    start.mainCamera = installed.biomesAndCameras.mainCamera;
    start.trackingCamera = &installed.biomesAndCameras.trackingCamera->GetGameObject();
    start.sessionStateProvider = installed.session.provider;
    start.screenSwitcher = screens.switcher;
    start.mainCameraAnimator = installed.biomesAndCameras.mainCameraFlyIn;
    start.playerFigureSpawner = installed.player.figureSpawner;
    start.playerMover = installed.player.mover;
    screens.startSessionController = &context.layout.controls.AddComponent<Session::StartSessionController>(start);
    screens.sceneHelper = &context.layout.controls.AddComponent<Helpers::SceneHelper>();
    screens.sceneHelper->SetRestartRequest(context.options.restartRequest);
    // Comes after the menu has been built and the switcher made, as the starter takes both.
    InstallRestartRunStarter(context, panels, screens);
}

// Every control's operation, bound once; the keys press the same controls.
void BindControls(const ScreensContext& context, const Panels& panels, const ScreensHandles& screens) {
    // The handles are copied into Refs because the lambdas outlive this call. Each lambda tests
    // its Ref when the control is used, so a component that is gone turns its part of the
    // operation into nothing.
    const Engine::Ref<Session::StartSessionController> starter = screens.startSessionController;
    const Engine::Ref<Helpers::SceneHelper> helper = screens.sceneHelper;
    const Engine::Ref<Session::PauseController> pause = context.installed.session.pauseController;
    const Engine::Ref<UI::UIScreenSwitcher> switcher = screens.switcher;
    const Engine::Ref<Analytics::AnalyticsManager> analytics = context.analytics.manager;
    // The start is reported before the animation begins. The two checks are separate, so a scene
    // without analytics still starts its run.
    panels.menu.play->OnClick.Subscribe([starter, analytics] {
        if (analytics) analytics->LevelStart();
        if (starter) starter->StartAnimation();
    });
    panels.menu.progress->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnProgress();
    });
    panels.menu.collection->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnCollection();
    });
    panels.menu.missions->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnMissions();
    });
    panels.menu.settings->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnSettings();
    });
    // Four panels share one way out, back to the menu. The buttons are used without a check, so
    // each of these panels' builders must have supplied one.
    for (auto* back : {panels.progressBack, panels.collectionBack, panels.missions.back, panels.settings.back})
        back->OnClick.Subscribe([switcher] {
            if (switcher) switcher->ChangeOnMenu();
        });
    panels.hud.pause->OnClick.Subscribe([pause] {
        if (pause) pause->Pause();
    });
    // The resume button does not resume the run itself: it starts the countdown, and the Pause and
    // Confirm keys on the pause screen take the same path by pressing this button.
    const Engine::Ref<UI::ResumeCountdown> countdown = panels.pause.countdown;
    panels.pause.resume->OnClick.Subscribe([countdown] {
        if (countdown) countdown->Begin();
    });
    // Back to the menu: the run ends first (its end handlers store the best score, pay the combo and the failure
    // is reported), then the reload makes a fresh scene, whose menu comes up as at launch.
    const Engine::Ref<Player::WallCollideDetector> collide = context.installed.player.collideDetector;
    panels.pause.menu->OnClick.Subscribe([helper, collide] {
        if (collide) collide->LeaveRun();
        if (helper) helper->RestartScene();
    });
    // A retry is one tap: the fresh scene flies straight into its run.
    panels.gameOver.restart->OnClick.Subscribe([helper, analytics] {
        // The retry is reported before the scene is asked to restart. The fresh scene then presses
        // its own play button, so one tap here leads to a LevelRetry from this scene and a
        // LevelStart from the next.
        if (analytics) analytics->LevelRetry();
        if (helper) helper->RestartIntoRun();
    });
}

// Wraps a button as a key's callback. The target is tested when the key is pressed and not when it
// is bound, so a missing button yields a callback that does nothing. Going through Press leaves
// the button's operation defined in one place, BindControls.
std::function<void()> PressOf(Engine::Ui::Button* button) {
    const Engine::Ref<Engine::Ui::Button> target = button;
    return [target] {
        if (target) target->Press();
    };
}

// The settings panel's keys: o opens it from the menu, Back leaves it, a row being rebound hears the next key
// first, and Left/Right move the volume while the focus rests on it (elsewhere they move the focus).
void BindSettingsKeys(const Panels& panels, UI::Common::KeyboardControls& keyboard, Engine::Ui::FocusNavigator& focus) {
    using Engine::InputAction;
    keyboard.Bind(UIScreens::Menu, InputAction::OpenSettings, PressOf(panels.menu.settings));
    keyboard.Bind(UIScreens::Settings, InputAction::Back, PressOf(panels.settings.back));
    const Engine::Ref<UI::PlayerSettings::KeyBindingsItem> keys = panels.settings.keys;
    // If the item is gone the listener answers false, meaning the key was not captured.
    keyboard.SetListener(UIScreens::Settings,
                         [keys](const Engine::KeyEvent& key) { return keys && keys->Capture(key); });
    const Engine::Ref<Engine::Ui::FocusNavigator> navigator = &focus;
    const Engine::Ref<Engine::Ui::Slider> volume = panels.settings.volume;
    const Engine::Ref<Engine::Ui::Button> volumeFocus = panels.settings.volumeFocus;
    using Direction = Engine::Ui::FocusNavigator::Direction;
    // One arrow key with both of its meanings: the steps it moves the volume and the direction it
    // moves the focus.
    struct Arrow {
        InputAction action;
        int steps;
        Direction direction;
    };
    for (const Arrow arrow :
         {Arrow{InputAction::FocusLeft, -1, Direction::Left}, Arrow{InputAction::FocusRight, 1, Direction::Right}}) {
        const int steps = arrow.steps;
        const Direction direction = arrow.direction;
        // With the focus on the volume, FocusLeft calls Step(-1); with the focus on any other
        // control it calls Move(Left). FocusRight does the same with 1 and Right.
        keyboard.Bind(UIScreens::Settings, arrow.action, [navigator, volume, volumeFocus, steps, direction] {
            // Without the navigator there is no telling where the focus rests, so the volume is
            // left alone too.
            if (!navigator) return;
            // The slider is represented in the focus order by a button of its own, and that button
            // is what is compared. If the slider or the button is gone, the arrow falls back to
            // moving the focus.
            if (volume && volumeFocus && navigator->Focused() == volumeFocus.Get())
                volume->Step(steps);
            else
                navigator->Move(direction);
        });
    }
}

// The keyboard: each action presses its control on the visible panel; which keys trigger an action is looked up
// in the live key table at every press.
void BindKeys(const Panels& panels, const ScreensHandles& screens, Engine::Ui::FocusNavigator& focus) {
    using Engine::InputAction;
    // The keyboard is dereferenced at once, so InstallScreens has to create it before calling
    // this.
    UI::Common::KeyboardControls& keyboard = *screens.keyboard;
    // Bindings are made per screen, so one action can do different things: Confirm plays on the
    // menu, resumes on the pause screen and retries on the game-over screen.
    keyboard.Bind(UIScreens::Menu, InputAction::Confirm, PressOf(panels.menu.play));
    keyboard.Bind(UIScreens::Pause, InputAction::Confirm, PressOf(panels.pause.resume));
    keyboard.Bind(UIScreens::GameOver, InputAction::Confirm, PressOf(panels.gameOver.restart));
    keyboard.Bind(UIScreens::Progress, InputAction::Confirm, PressOf(panels.progressBack));
    keyboard.Bind(UIScreens::Collection, InputAction::Confirm, PressOf(panels.collectionBack));
    keyboard.Bind(UIScreens::Menu, InputAction::OpenProgress, PressOf(panels.menu.progress));
    keyboard.Bind(UIScreens::Menu, InputAction::OpenCollection, PressOf(panels.menu.collection));
    keyboard.Bind(UIScreens::Progress, InputAction::Back, PressOf(panels.progressBack));
    keyboard.Bind(UIScreens::Collection, InputAction::Back, PressOf(panels.collectionBack));
    keyboard.Bind(UIScreens::GamePlay, InputAction::Pause, PressOf(panels.hud.pause));
    // Together with the line above, this makes the pause action work both ways: it pauses during a
    // run and presses resume while paused.
    keyboard.Bind(UIScreens::Pause, InputAction::Pause, PressOf(panels.pause.resume));
    keyboard.Bind(UIScreens::Menu, InputAction::OpenMissions, PressOf(panels.menu.missions));
    keyboard.Bind(UIScreens::Missions, InputAction::Pause, PressOf(panels.missions.back));
    keyboard.Bind(UIScreens::Missions, InputAction::Confirm, PressOf(panels.missions.back));
    keyboard.Bind(UIScreens::Missions, InputAction::Back, PressOf(panels.missions.back));
    BindSettingsKeys(panels, keyboard, focus);
    const Engine::Ref<UI::UIScreenSwitcher> switcher = screens.switcher;
    // Goes straight to the switcher, as the menu's controls bound here include none for the
    // developer panel.
    keyboard.Bind(UIScreens::Menu, InputAction::OpenDeveloper, [switcher] {
        if (switcher) switcher->ChangeOnDeveloper();
    });
    keyboard.Bind(UIScreens::Developer, InputAction::Back, PressOf(panels.developer.back));

    const Engine::Ref<UI::Gameplay::SessionFormButtonContainer> buttonPanel = panels.formButtons;
    for (int index = 0; index < 4; ++index) {
        // Relies on the four form button actions having consecutive values in the enum. For index
        // 2 the result is the value of FormButton1 plus 2, the third button's action; inserting
        // another action between them would bind the wrong key.
        const auto action = static_cast<InputAction>(static_cast<int>(InputAction::FormButton1) + index);
        keyboard.Bind(UIScreens::GamePlay, action, [buttonPanel, index] {
            if (!buttonPanel) return;
            // The buttons are asked for at each press and not captured at binding, so the key acts
            // on whatever set the container holds at that moment.
            const auto elements = buttonPanel->Elements();
            // There may be fewer than four buttons. With three of them the fourth key has index 3,
            // which is not below 3, so it does nothing. An empty slot is passed over in the same
            // way.
            if (index < static_cast<int>(elements.size()) && elements[static_cast<std::size_t>(index)])
                elements[static_cast<std::size_t>(index)]->PressDown();
        });
    }
    const Engine::Ref<UI::SwitchForm::SwitchFormScreen> choiceScreen = screens.switchFormScreen;
    for (int index = 0; index < 9; ++index) {
        // The same arithmetic for nine choices, so the actions from Pick1 onwards must be
        // consecutive as well.
        const auto action = static_cast<InputAction>(static_cast<int>(InputAction::Pick1) + index);
        keyboard.Bind(UIScreens::SwitchForm, action, [choiceScreen, index] {
            if (!choiceScreen) return;
            const auto& items = choiceScreen->FormsInstances();
            // Keys beyond the number of offered forms are ignored: with three items, indexes 3 to
            // 8 stop here.
            if (index >= static_cast<int>(items.size())) return;
            auto* item = items[static_cast<std::size_t>(index)].Get();
            if (!item) return;
            // An item that has a button is picked through it, as a tap would do. An item without
            // one is clicked directly.
            if (auto* button = item->GetComponent<Engine::Ui::Button>())
                button->Press();
            else
                item->Click();
        });
    }
}

// A tick for each passed wall, a jingle for each level-up, a click for each press of a button on the canvas.
// Returns every audio source of the scene, these included, for the sound toggle to mute.
FeedbackSounds::Settings MakeFeedbackAudio(const ScreensContext& context) {
    auto& feedbackAudio = context.layout.feedbackAudio;
    // The result is not complete yet: buttonsRoot needs the canvas, which does not exist at this
    // point, so InstallScreens sets it before adding the component.
    FeedbackSounds::Settings sounds;
    sounds.wallPassingDetector = context.installed.player.passingDetector;
    sounds.levelData = context.installed.progression.levelData;
    // Each sound has a child object and a source of its own, so one can play without taking over
    // another's source.
    sounds.pass = &feedbackAudio.CreateChild("PassAudio").AddComponent<Engine::AudioSource>("pass");
    sounds.levelUp = &feedbackAudio.CreateChild("LevelUpAudio").AddComponent<Engine::AudioSource>("level_up");
    sounds.click = &feedbackAudio.CreateChild("ClickAudio").AddComponent<Engine::AudioSource>("click");
    return sounds;
}

// The crash's flash over every panel, and the moment that plays it with the camera's shake when the figure breaks.
void InstallCrashMoment(const ScreensContext& context, Engine::GameObject& canvas) {
    // Made after the panels so that it lies over them. It starts with zero alpha and so shows
    // nothing until it is played.
    auto& flashObject = UI::Build::Stretch(canvas, "CrashFlash", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // The flash lights the whole window, letterbox bars included.
    UI::Build::Fill(flashObject, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)).SetCoversWindow(true);
    auto& flash = flashObject.AddComponent<UI::Common::ScreenFlashItem>();
    auto* detector = context.installed.player.collideDetector;
    const auto* camera = context.installed.biomesAndCameras.trackingCamera;
    // Without a detector there is no crash to hear of, so the flash stays in the scene unused and
    // transparent.
    if (!detector) return;
    Player::CrashMoment::Settings moment;
    moment.collideDetector = detector;
    moment.shakeCamera = camera ? camera->GetShakeCamera() : nullptr;
    moment.flash = &flash;
    moment.preferences = context.options.stores.preferences;
    // The moment hangs below the detector's object, not below the canvas, although the flash it
    // plays is part of the UI.
    detector->GetGameObject().CreateChild("CrashMoment").AddComponent<Player::CrashMoment>(moment);
}

// The simulated person plays the walls and taps the choice screen, so it is wired once the screens exist.
void InstallHumanPlayer(const ScreensContext& context, const ScreensHandles& screens) {
    const SceneOptions& options = context.options;
    Tests::HumanPlayer::Settings settings;
    settings.spawnedWallContainer = context.installed.walls.container;
    settings.playerFigureSpawner = context.installed.player.figureSpawner;
    settings.wallPassingDetector = context.installed.player.passingDetector;
    settings.soCloseDetector = context.installed.player.soCloseDetector;
    settings.sessionFormsSettings = context.installed.forms.settings;
    settings.switchFormScreen = screens.switchFormScreen;
    // The default profile merely fills the field when none was given; in that case the next line
    // leaves the object inactive.
    settings.profile = options.humanPlayer.value_or(Tests::HumanProfile{});
    // Decided before the component is added, so a player that is not wanted is put on an object
    // that is already off. It takes both automatic play and a profile to switch it on.
    context.layout.humanPlayer.SetActive(options.autoPlay && options.humanPlayer.has_value());
    context.layout.humanPlayer.AddComponent<Tests::HumanPlayer>(settings);
}

}  // namespace

ScreensHandles InstallScreens(const SceneLayout& layout, SceneAssets& assets, const SceneOptions& options,
                              const InstalledSubsystems& installed, const AnalyticsHandles& analytics) {
    // The palette picker must already hold its pick, since the theme is computed from it here.
    const ScreensContext context{layout,    assets,    options,
                                 installed, analytics, ThemeFor(installed.progression.palettePicker)};
    // Runs before the search for audio sources just below, so that its three sources are in the
    // list. Made later, they would be missing from the sound switches.
    FeedbackSounds::Settings sounds = MakeFeedbackAudio(context);
    // The sound toggle mutes every source made so far: the run's, the feedback's.
    std::vector<Engine::AudioSource*> audioSources = layout.scene.FindAll<Engine::AudioSource>();

    ScreensHandles screens;
    auto& events = layout.ui.AddComponent<Engine::Ui::EventSystem>();
    auto& canvas = layout.ui.CreateChild("Canvas");
    screens.canvas = &canvas;
    Panels panels;
    // Creates the layers first, because each builder that follows needs its own root to fill.
    MakePanelRoots(context, canvas, panels);
    BuildPanels(context, std::move(audioSources), panels);
    BuildDeveloper(context, events, panels);
    // Set before InstallControls, which passes the choice screen to the switch-form handler.
    screens.switchFormScreen = panels.choice.screen;
    // Takes the finished set of roots, and has to exist before the controls that change screens
    // are wired.
    screens.switcher = &layout.ui.AddComponent<UI::UIScreenSwitcher>(panels.roots);
    InstallControls(context, panels, screens);
    BindControls(context, panels, screens);
    // Follows the panels and comes before the focus frame, which places the flash between them in
    // drawing order.
    InstallCrashMoment(context, canvas);
    // The focus frame is the canvas's last child, so it is drawn over every panel.
    Engine::Ui::FocusNavigator::Settings frame;
    frame.color = context.theme.text;
    auto& focus = canvas.CreateChild("FocusFrame").AddComponent<Engine::Ui::FocusNavigator>(frame);
    screens.keyboard =
        &layout.ui.AddComponent<UI::Common::KeyboardControls>(screens.switcher, &events, options.keyBindings, &focus);
    // Comes after InstallControls, which makes the form button container, and after the keyboard
    // and the focus frame, since it uses all three.
    BindKeys(panels, screens, focus);
    InstallSettingsEffects(context, panels);

    // Completes the settings begun by MakeFeedbackAudio: the canvas is the root whose button
    // presses are to click.
    sounds.buttonsRoot = screens.canvas;
    layout.feedbackAudio.AddComponent<FeedbackSounds>(sounds);
    // At most one automatic chooser is active. With automatic play and no profile it is this one,
    // with automatic play and a profile it is the simulated person, and without automatic play it
    // is neither.
    layout.autoSwitchFormChooser.SetActive(options.autoPlay && !options.humanPlayer);
    layout.autoSwitchFormChooser.AddComponent<Tests::AutoSwitchFormChooser>(screens.switchFormScreen);
    InstallHumanPlayer(context, screens);
    // Panels and the context end with this call. What lives on is the scene's objects, the
    // callbacks bound to them and the handles returned here.
    return screens;
}

}  // namespace Quillo::SceneSetup
