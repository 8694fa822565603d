/*
 * Puts together one scene's cameras, canvas, panels, controllers and key bindings, and returns
 * handles to the parts that others need. The order follows what each step consumes: panel roots
 * come before their contents, the screen switcher before the objects that are given it, and the
 * controls before their clicks and keys are bound. A click runs a small handler that calls a
 * controller through a checked Ref. Most keys press those same buttons, so mouse and keyboard end
 * in the same operation.
 */
#include "scene/ScreensBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "analytics/AnalyticsManager.h"
#include "engine/Camera.h"
#include "engine/InputBindings.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "forms/InternalFormData.h"
#include "forms/SessionFormsSettings.h"
#include "player/PlayerFigureSpawner.h"
#include "player/move/PlayerMover.h"
#include "player/switchform/SwitchFormHandler.h"
#include "progression/ColorPalletePicker.h"
#include "scene/CameraFlyIn.h"
#include "session/AnimatorStates.h"
#include "session/PauseController.h"
#include "session/SceneHelper.h"
#include "session/SessionStateProvider.h"
#include "session/StartSessionController.h"
#include "ui/MenuPanel.h"
#include "ui/PausePanel.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/KeyboardControls.h"
#include "ui/common/PlaceholderPanel.h"
#include "ui/common/PointerDownButton.h"
#include "ui/common/UiBuild.h"
#include "ui/gameover/GameOverPanel.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormPanel.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace Quillo::SceneSetup {
namespace {

using UIScreens = UI::UIScreenSwitcher::UIScreens;

// The menu camera looks back at the spinning figure from ahead of it when no clip places it; the tracking camera
// rides behind the figure where the fly-in clip ends.
const glm::vec3 MenuCameraPosition{2.0f, 1.6f, 7.0f};
const glm::vec3 TrackingCameraPosition{0.0f, 2.5f, -7.0f};
// A positive pitch tips the view down: over the 7 units to z = 0 its centre drops by 7 * tan(12°),
// about 1.5, from height 2.5 to about 1.0.
constexpr float TrackingCameraPitchDegrees = 12.0f;

// Gives a left-handed rotation whose forward axis is +Z. The two points must differ and must not
// lie straight above one another, or there is no direction to normalise or no sideways axis to
// derive.
glm::quat LookAt(const glm::vec3& from, const glm::vec3& to) {
    return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The theme's colours, with the main controls in the picked palette's colours.
UI::Build::Theme ThemeFor(const Colors::ColorPalletePicker* picker) {
    UI::Build::Theme theme;
    if (!picker) return theme;
    const auto& palette = picker->GetPicked();
    const glm::vec4 panel = palette.FigurePanelColor();
    // An alpha of zero counts as a colour not set, and the theme keeps its own. The palette's
    // alpha serves for this test alone: the button gets 0.85 and the accent 1 whatever it was.
    if (panel.w > 0.0f) theme.button = {panel.x, panel.y, panel.z, 0.85f};
    const glm::vec4 figure = palette.FigureColor();
    if (figure.w > 0.0f) theme.accent = {figure.x, figure.y, figure.z, 1.0f};
    return theme;
}

Engine::GameObject& PanelRoot(Engine::GameObject& canvas, const std::string& name) {
    return UI::Build::Stretch(canvas, name, glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
}

}  // namespace

Screens BuildScreens(Engine::Scene& scene, SceneAssets& assets, const ScreensInputs& inputs) {
    const Content::PaceContent& pace = assets.GameContent().Pace;
    const UI::Build::Theme theme = ThemeFor(inputs.colorPalletePicker);
    Screens screens;

    // Cameras: the fly-in carries the main camera onto the tracking camera's pose.
    if (auto* tracking = inputs.trackingCamera) {
        tracking->GetTransform().SetPosition(TrackingCameraPosition);
        tracking->GetTransform().SetRotation(
            glm::quat(glm::vec3(glm::radians(TrackingCameraPitchDegrees), 0.0f, 0.0f)));
        // The search covers the children too, so an object that already carries a camera on itself
        // or below it does not get a second one.
        if (tracking->GetComponentsInChildren<Engine::Camera>(true).empty()) tracking->AddComponent<Engine::Camera>();
    }
    auto& mainCamera = scene.CreateObject("MainCamera");
    mainCamera.GetTransform().SetPosition(MenuCameraPosition);
    mainCamera.GetTransform().SetRotation(LookAt(MenuCameraPosition, {0.0f, -0.9f, 0.0f}));
    mainCamera.AddComponent<Engine::Camera>();
    // The authored fly-in clip on the engine's animator; without one, a plain glide onto the tracking camera.
    Session::IStateAnimator* flyIn = nullptr;
    if (const auto controller = assets.GameContent().Animations.Find("MainCamera")) {
        auto& animator = mainCamera.AddComponent<Engine::Anim::Animator>(controller);
        // AnimatorStates fits the animator to IStateAnimator, the interface CameraFlyIn offers by
        // itself, so the start controller below is given either one without knowing which.
        flyIn = &mainCamera.AddComponent<Session::AnimatorStates>(&animator);
    } else {
        // The pace content keeps milliseconds and the glide takes seconds, so 900 becomes 0.9.
        flyIn = &mainCamera.AddComponent<CameraFlyIn>(inputs.trackingCamera,
                                                      static_cast<float>(pace.FlyInMilliseconds) / 1000.0f);
    }

    // The UI: an event system over one portrait canvas holding the cover and the seven panels.
    auto& ui = scene.CreateObject("UI");
    auto& events = ui.AddComponent<Engine::Ui::EventSystem>();
    auto& canvasObject = ui.CreateChild("Canvas");
    screens.canvas = &canvasObject;
    canvasObject.AddComponent<Engine::Ui::RectTransform>();
    canvasObject.AddComponent<Engine::Ui::Canvas>();

    UI::UIScreenSwitcher::Settings panels;
    panels.sessionStateProvider = inputs.sessionStateProvider;
    panels.playerFigureSpawner = inputs.playerFigureSpawner;
    // The roots start out empty. The build calls below fill them, and the switcher is later given
    // the same pointers through this struct, so a new panel needs its root here, its contents
    // below and its place in the switcher's settings.
    panels.menu = &PanelRoot(canvasObject, "MenuPanel");
    panels.gameOver = &PanelRoot(canvasObject, "GameOverPanel");
    panels.progress = &PanelRoot(canvasObject, "ProgressPanel");
    panels.gamePlay = &PanelRoot(canvasObject, "GamePlayPanel");
    panels.pause = &PanelRoot(canvasObject, "PausePanel");
    panels.collection = &PanelRoot(canvasObject, "CollectionPanel");
    panels.switchForm = &PanelRoot(canvasObject, "SwitchFormPanel");
    // The cover: the sky's colour over everything until the menu is up.
    panels.plug = &PanelRoot(canvasObject, "Plug");
    // Without a picker the cover is black. Its alpha is forced to 1 in the fill, so a palette with
    // a translucent sky cannot let the panels show through.
    const glm::vec4 sky = inputs.colorPalletePicker ? inputs.colorPalletePicker->GetPicked().SkyboxFirst()
                                                    : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    UI::Build::Fill(*panels.plug, {sky.x, sky.y, sky.z, 1.0f});

    UI::MenuPanelInputs menuInputs;
    menuInputs.levelData = inputs.levelData;
    menuInputs.audioSources = inputs.audioSources;
    menuInputs.soundOnSprite = assets.SoundSprite(true);
    menuInputs.soundOffSprite = assets.SoundSprite(false);
    const UI::MenuPanel menu = UI::BuildMenuPanel(*panels.menu, menuInputs, theme);

    UI::Gameplay::GamePlayPanelInputs hudInputs;
    hudInputs.pointsCounter = inputs.pointsCounter;
    hudInputs.levelData = inputs.levelData;
    hudInputs.rewardMeter = inputs.rewardMeter;
    hudInputs.nearMissCaption = inputs.nearMissCaption;
    hudInputs.levelUpAnimation = assets.GameContent().Animations.Find("PointsWithBar");
    const UI::Gameplay::GamePlayPanel hud = UI::Gameplay::BuildGamePlayPanel(*panels.gamePlay, hudInputs, theme);

    const UI::PausePanel pausePanel = UI::BuildPausePanel(*panels.pause, theme);
    const UI::GameOver::GameOverPanel gameOver =
        UI::GameOver::BuildGameOverPanel(*panels.gameOver, inputs.pointsCounter, theme);
    // The placeholder builder returns the panel's back button, which is bound below to the way
    // back to the menu.
    auto& progressBack = UI::Common::BuildPlaceholderPanel(*panels.progress, "PROGRESS", theme);
    auto& collectionBack = UI::Common::BuildPlaceholderPanel(*panels.collection, "COLLECTION", theme);

    UI::SwitchForm::SwitchFormPanelInputs choiceInputs;
    // The panel is given addresses of templates that the assets hold, not copies, so the assets
    // have to outlive whatever is made from them; the form buttons below depend on this too.
    choiceInputs.itemTemplate = &assets.SwitchFormItemTemplate();
    choiceInputs.pickedTemplate = &assets.FormButtonTemplate();
    choiceInputs.formData = inputs.formData;
    choiceInputs.colorPalletePicker = inputs.colorPalletePicker;
    choiceInputs.timerSeconds = pace.SwitchFormTimerSeconds;
    choiceInputs.showAnimation = assets.GameContent().Animations.Find("SwitchFormPanel");
    const UI::SwitchForm::SwitchFormPanel choice =
        UI::SwitchForm::BuildSwitchFormPanel(*panels.switchForm, choiceInputs, theme);
    screens.switchFormScreen = choice.screen;

    // Made once the panels have their contents, and before the form buttons, the pause controller,
    // the switch-form handler, the start controller and the keyboard, which are each handed this
    // pointer.
    screens.switcher = &ui.AddComponent<UI::UIScreenSwitcher>(panels);

    // The form buttons of the run's set, on the gameplay panel.
    UI::Gameplay::SessionFormButtonContainer::Settings buttons;
    buttons.playerFigureSpawner = inputs.playerFigureSpawner;
    buttons.buttonTemplate = &assets.FormButtonTemplate();
    buttons.formData = inputs.formData;
    buttons.sessionFormsSettings = inputs.sessionFormsSettings;
    buttons.colorPalletePicker = inputs.colorPalletePicker;
    buttons.screenSwitcher = screens.switcher;
    auto& formButtons = hud.formButtons->AddComponent<UI::Gameplay::SessionFormButtonContainer>(buttons);

    // The pause controller and the switch-form handler exist before the UI does, so they receive
    // the switcher here and not at construction. Either may be null, and is then passed over.
    if (inputs.pauseController) inputs.pauseController->SetUIController(screens.switcher);
    if (inputs.switchFormHandler)
        inputs.switchFormHandler->SetChoiceScreen(inputs.formData, inputs.colorPalletePicker, screens.switcher,
                                                  screens.switchFormScreen);

    Session::StartSessionController::Settings start;
    start.mainCamera = &mainCamera;
    start.trackingCamera = inputs.trackingCamera;
    start.sessionStateProvider = inputs.sessionStateProvider;
    start.screenSwitcher = screens.switcher;
    start.mainCameraAnimator = flyIn;
    start.playerFigureSpawner = inputs.playerFigureSpawner;
    start.playerMover = inputs.playerMover;
    auto& controls = scene.CreateObject("Controls");
    screens.startSessionController = &controls.AddComponent<Session::StartSessionController>(start);
    screens.sceneHelper = &controls.AddComponent<Helpers::SceneHelper>();

    // Every control's operation, bound once; the keys below press the same controls.
    const Engine::Ref<Session::StartSessionController> starter = screens.startSessionController;
    // The handlers below outlive this method, so they capture these Refs by value and test them at
    // each click. Where the target is null or gone, the click does nothing.
    const Engine::Ref<Helpers::SceneHelper> helper = screens.sceneHelper;
    const Engine::Ref<Session::PauseController> pause = inputs.pauseController;
    const Engine::Ref<UI::UIScreenSwitcher> switcher = screens.switcher;
    const Engine::Ref<Analytics::AnalyticsManager> analytics = inputs.analyticsManager;
    // The two checks are separate, so a scene without analytics still starts its run; the event is
    // reported before the fly-in begins.
    menu.play->OnClick.Subscribe([starter, analytics] {
        if (analytics) analytics->LevelStart();
        if (starter) starter->StartAnimation();
    });
    menu.progress->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnProgress();
    });
    menu.collection->OnClick.Subscribe([switcher] {
        if (switcher) switcher->ChangeOnCollection();
    });
    for (auto* back : {&progressBack, &collectionBack})
        back->OnClick.Subscribe([switcher] {
            if (switcher) switcher->ChangeOnMenu();
        });
    hud.pause->OnClick.Subscribe([pause] {
        if (pause) pause->Pause();
    });
    pausePanel.resume->OnClick.Subscribe([pause] {
        if (pause) pause->Resume();
    });
    // Back to the menu: the reload makes a fresh scene, whose menu comes up as at launch.
    pausePanel.menu->OnClick.Subscribe([helper] {
        if (helper) helper->RestartScene();
    });
    // Takes the same reload as the pause panel's menu button, but reports the retry first, before
    // the scene that holds this handler is asked to give way.
    gameOver.restart->OnClick.Subscribe([helper, analytics] {
        if (analytics) analytics->LevelRetry();
        if (helper) helper->RestartScene();
    });

    // The keyboard: each action presses its control on the visible panel; which keys trigger an action is
    // looked up in the live key table at every press.
    auto& keyboard = ui.AddComponent<UI::Common::KeyboardControls>(screens.switcher, &events, inputs.keyBindings);
    screens.keyboard = &keyboard;
    using Engine::InputAction;
    // Turns a button into a key handler. The raw pointer becomes a Ref once, at binding, and is
    // tested at each key press, so a key whose button has gone does nothing.
    const auto press = [](Engine::Ui::Button* button) {
        const Engine::Ref<Engine::Ui::Button> target = button;
        return [target] {
            if (target) target->Press();
        };
    };
    // A binding belongs to one screen, which lets the same Confirm action play, resume, restart or
    // go back depending on the panel that is up.
    keyboard.Bind(UIScreens::Menu, InputAction::Confirm, press(menu.play));
    keyboard.Bind(UIScreens::Pause, InputAction::Confirm, press(pausePanel.resume));
    keyboard.Bind(UIScreens::GameOver, InputAction::Confirm, press(gameOver.restart));
    keyboard.Bind(UIScreens::Progress, InputAction::Confirm, press(&progressBack));
    keyboard.Bind(UIScreens::Collection, InputAction::Confirm, press(&collectionBack));
    keyboard.Bind(UIScreens::GamePlay, InputAction::Pause, press(hud.pause));
    // Together with the binding above it, this makes the Pause action a toggle: it pauses during
    // play and resumes on the pause panel, where Confirm resumes as well.
    keyboard.Bind(UIScreens::Pause, InputAction::Pause, press(pausePanel.resume));

    const Engine::Ref<UI::Gameplay::SessionFormButtonContainer> buttonPanel = &formButtons;
    for (int index = 0; index < 4; ++index) {
        // Counts on the four form button actions standing in a row in the enum: index 2 is the
        // value two after FormButton1. An action inserted between them would shift the keys.
        const auto action = static_cast<InputAction>(static_cast<int>(InputAction::FormButton1) + index);
        keyboard.Bind(UIScreens::GamePlay, action, [buttonPanel, index] {
            if (!buttonPanel) return;
            // The buttons are fetched at each press, because the set may have changed since the
            // binding. With three buttons the fourth key has index 3, fails the size test and does
            // nothing; an empty slot is skipped too.
            const auto elements = buttonPanel->Elements();
            if (index < static_cast<int>(elements.size()) && elements[static_cast<std::size_t>(index)])
                elements[static_cast<std::size_t>(index)]->PressDown();
        });
    }
    const Engine::Ref<UI::SwitchForm::SwitchFormScreen> choiceScreen = screens.switchFormScreen;
    for (int index = 0; index < 9; ++index) {
        // The nine pick actions must also follow one another in the enum, from Pick1 at index 0 to
        // the value eight after it at index 8.
        const auto action = static_cast<InputAction>(static_cast<int>(InputAction::Pick1) + index);
        keyboard.Bind(UIScreens::SwitchForm, action, [choiceScreen, index] {
            if (!choiceScreen) return;
            // Read at the press, as the choices on show are not known when the key is bound. With
            // five items, index 4 picks the last one and index 5 returns on the next line.
            const auto& items = choiceScreen->FormsInstances();
            if (index >= static_cast<int>(items.size())) return;
            auto* item = items[static_cast<std::size_t>(index)].Get();
            if (!item) return;
            // An item with a button is pressed through it, so the key takes the button's own path;
            // one without is clicked directly.
            if (auto* button = item->GetComponent<Engine::Ui::Button>())
                button->Press();
            else
                item->Click();
        });
    }
    return screens;
}

}  // namespace Quillo::SceneSetup
