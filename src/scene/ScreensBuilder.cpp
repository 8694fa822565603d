#include "scene/ScreensBuilder.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "forms/InternalFormData.h"
#include "player/PlayerFigureSpawner.h"
#include "player/switchform/SwitchFormHandler.h"
#include "scene/CameraFlyIn.h"
#include "session/PauseController.h"
#include "session/SceneHelper.h"
#include "session/StartSessionController.h"
#include "ui/BarItem.h"
#include "ui/UIScreenSwitcher.h"
#include "ui/common/BarTimerItem.h"
#include "ui/common/KeyboardControls.h"
#include "ui/common/PointerDownButton.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace Quillo::SceneSetup {
namespace {

using UIScreens = UI::UIScreenSwitcher::UIScreens;

// The menu camera looks back at the spinning figure from ahead of it; the tracking camera rides behind it.
const glm::vec3 MenuCameraPosition{2.0f, 1.6f, 7.0f};
const glm::vec3 TrackingCameraPosition{0.0f, 2.2f, -6.5f};

glm::quat LookAt(const glm::vec3& from, const glm::vec3& to) {
    return glm::quatLookAtLH(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

Screens BuildScreens(Engine::Scene& scene, SceneAssets& assets, const ScreensInputs& inputs) {
    const Content::PaceContent& pace = assets.GameContent().Pace;
    Screens screens;

    // Cameras: the fly-in carries the main camera onto the tracking camera's pose.
    if (auto* tracking = inputs.trackingCamera) {
        tracking->GetTransform().SetPosition(TrackingCameraPosition);
        tracking->GetTransform().SetRotation(LookAt(TrackingCameraPosition, {0.0f, 0.5f, 10.0f}));
        if (!tracking->GetComponent<Engine::Camera>()) tracking->AddComponent<Engine::Camera>();
    }
    auto& mainCamera = scene.CreateObject("MainCamera");
    mainCamera.GetTransform().SetPosition(MenuCameraPosition);
    mainCamera.GetTransform().SetRotation(LookAt(MenuCameraPosition, {0.0f, 0.3f, 0.0f}));
    mainCamera.AddComponent<Engine::Camera>();
    auto& flyIn = mainCamera.AddComponent<CameraFlyIn>(inputs.trackingCamera,
                                                       static_cast<float>(pace.FlyInMilliseconds) / 1000.0f);

    // The panels, in the order of UIScreens, each shown alone by the switcher.
    auto& ui = scene.CreateObject("UI");
    UI::UIScreenSwitcher::Settings panels;
    panels.sessionStateProvider = inputs.sessionStateProvider;
    panels.playerFigureSpawner = inputs.playerFigureSpawner;
    panels.plug = &ui.CreateChild("Plug");
    panels.menu = &ui.CreateChild("MenuPanel");
    panels.gameOver = &ui.CreateChild("GameOverPanel");
    panels.progress = &ui.CreateChild("ProgressPanel");
    panels.gamePlay = &ui.CreateChild("GamePlayPanel");
    panels.pause = &ui.CreateChild("PausePanel");
    panels.collection = &ui.CreateChild("CollectionPanel");
    panels.switchForm = &ui.CreateChild("SwitchFormPanel");

    // The form buttons of the run's set.
    UI::Gameplay::SessionFormButtonContainer::Settings buttons;
    buttons.playerFigureSpawner = inputs.playerFigureSpawner;
    buttons.buttonTemplate = &assets.FormButtonTemplate();
    buttons.formData = inputs.formData;
    buttons.sessionFormsSettings = inputs.sessionFormsSettings;
    buttons.colorPalletePicker = inputs.colorPalletePicker;
    auto& formButtons =
        panels.gamePlay->CreateChild("FormButtons").AddComponent<UI::Gameplay::SessionFormButtonContainer>(buttons);

    // The form choice: the grid, the countdown bar and the row of picked forms.
    auto& grid = panels.switchForm->CreateChild("Grid");
    auto& barObject = panels.switchForm->CreateChild("Countdown");
    auto& bar = barObject.AddComponent<UI::BarItem>();
    auto& timer = barObject.AddComponent<UI::Common::BarTimerItem>(&bar);
    UI::Gameplay::SessionFormButtonContainer::Settings pickedRow = buttons;
    pickedRow.playerFigureSpawner = nullptr;  // the row only shows the picks
    pickedRow.updateOnChangeForms = false;
    auto& picked =
        panels.switchForm->CreateChild("PickedForms").AddComponent<UI::Gameplay::SessionFormButtonContainer>(pickedRow);
    UI::SwitchForm::SwitchFormScreen::Settings choice;
    choice.chooseArea = &grid;
    choice.switchFormItemTemplate = &assets.SwitchFormItemTemplate();
    choice.barTimerItem = &timer;
    choice.sessionFormButtonContainer = &picked;
    choice.timerSeconds = pace.SwitchFormTimerSeconds;
    screens.switchFormScreen = &panels.switchForm->AddComponent<UI::SwitchForm::SwitchFormScreen>(choice);

    screens.switcher = &ui.AddComponent<UI::UIScreenSwitcher>(panels);
    if (inputs.pauseController) inputs.pauseController->SetUIController(screens.switcher);
    if (inputs.switchFormHandler)
        inputs.switchFormHandler->SetChoiceScreen(inputs.formData, inputs.colorPalletePicker, screens.switcher,
                                                  screens.switchFormScreen);

    Session::StartSessionController::Settings start;
    start.mainCamera = &mainCamera;
    start.trackingCamera = inputs.trackingCamera;
    start.sessionStateProvider = inputs.sessionStateProvider;
    start.screenSwitcher = screens.switcher;
    start.mainCameraAnimator = &flyIn;
    start.playerFigureSpawner = inputs.playerFigureSpawner;
    start.playerMover = inputs.playerMover;
    auto& controls = scene.CreateObject("Controls");
    screens.startSessionController = &controls.AddComponent<Session::StartSessionController>(start);
    screens.sceneHelper = &controls.AddComponent<Helpers::SceneHelper>();

    // The keyboard: each key presses the control it stands for on the visible panel.
    auto& keyboard = controls.AddComponent<UI::Common::KeyboardControls>(screens.switcher);
    screens.keyboard = &keyboard;
    const Engine::Ref<Session::StartSessionController> starter = screens.startSessionController;
    const Engine::Ref<Helpers::SceneHelper> helper = screens.sceneHelper;
    const Engine::Ref<Session::PauseController> pause = inputs.pauseController;
    const Engine::Ref<UI::UIScreenSwitcher> switcher = screens.switcher;
    const Engine::Ref<UI::Gameplay::SessionFormButtonContainer> buttonPanel = &formButtons;
    const Engine::Ref<UI::SwitchForm::SwitchFormScreen> choiceScreen = screens.switchFormScreen;
    for (const char* key : {"space", "return"}) {
        keyboard.Bind(UIScreens::Menu, key, [starter] {
            if (starter) starter->StartAnimation();
        });
        keyboard.Bind(UIScreens::GameOver, key, [helper] {
            if (helper) helper->RestartScene();
        });
        keyboard.Bind(UIScreens::Progress, key, [switcher] {
            if (switcher) switcher->ChangeOnMenu();
        });
        keyboard.Bind(UIScreens::Collection, key, [switcher] {
            if (switcher) switcher->ChangeOnMenu();
        });
        keyboard.Bind(UIScreens::Pause, key, [pause] {
            if (pause) pause->Resume();
        });
    }
    for (const char* key : {"escape", "p"}) {
        keyboard.Bind(UIScreens::GamePlay, key, [pause] {
            if (pause) pause->Pause();
        });
        keyboard.Bind(UIScreens::Pause, key, [pause] {
            if (pause) pause->Resume();
        });
    }
    for (int index = 0; index < 4; ++index) {
        keyboard.Bind(UIScreens::GamePlay, std::to_string(index + 1), [buttonPanel, index] {
            if (!buttonPanel) return;
            const auto elements = buttonPanel->Elements();
            if (index < static_cast<int>(elements.size()) && elements[static_cast<std::size_t>(index)])
                elements[static_cast<std::size_t>(index)]->PressDown();
        });
    }
    for (int index = 0; index < 9; ++index) {
        keyboard.Bind(UIScreens::SwitchForm, std::to_string(index + 1), [choiceScreen, index] {
            if (!choiceScreen) return;
            const auto& items = choiceScreen->FormsInstances();
            if (index < static_cast<int>(items.size()))
                if (auto* item = items[static_cast<std::size_t>(index)].Get()) item->Click();
        });
    }
    return screens;
}

}  // namespace Quillo::SceneSetup
