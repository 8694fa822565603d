/*
 * Builds the form choice panel in code: background, title, countdown, grid and row of picks, then
 * the screen component that runs them. The parts come first because the screen's settings refer to
 * them. With a show animation, an animator event starts the countdown through the screen; without
 * one, the screen starts it while rendering.
 */
#include "ui/switchform/SwitchFormPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "forms/InternalFormData.h"
#include "progression/ColorPalletePicker.h"
#include "session/AnimatorStates.h"
#include "ui/BarItem.h"
#include "ui/common/BarTimerItem.h"
#include "ui/common/TimerSecondsItem.h"
#include "ui/gameplay/SessionFormButtonContainer.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace Quillo::UI::SwitchForm {

SwitchFormPanel BuildSwitchFormPanel(Engine::GameObject& panel, const SwitchFormPanelInputs& inputs,
                                     const Build::Theme& theme) {
    using Build::Place;
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    Build::Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -200.0f}, {1000.0f, 150.0f}).GetGameObject(),
                 "PICK 4 FORMS", 100.0f, theme.text);

    // The countdown empties from full to nothing.
    constexpr float Inset = 8.0f;
    auto& barObject = Place(panel, "Countdown", {0.5f, 1.0f}, {-60.0f, -330.0f}, {780.0f, 52.0f}).GetGameObject();
    Build::Fill(barObject, theme.barBack).SetRaycastTarget(false);
    // The inset of 8 on each side leaves an area of 764 by 36 inside the 780 by 52 bar. The bar
    // item gets both this area and the fill stretched across it.
    auto& container =
        Build::Stretch(barObject, "FillArea", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(Inset), glm::vec2(-Inset));
    auto& fill = Build::Stretch(container.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(1.0f));
    Build::Fill(fill.GetGameObject(), theme.barFill).SetRaycastTarget(false);
    auto& bar = barObject.AddComponent<BarItem>(&container, &fill);
    auto& timer = barObject.AddComponent<Common::BarTimerItem>(&bar);
    // The seconds left, beside the bar.
    auto& seconds = Place(panel, "CountdownSeconds", {0.5f, 1.0f}, {420.0f, -330.0f}, {120.0f, 90.0f}).GetGameObject();
    Common::TimerSecondsItem::Settings secondsItem;
    // The seconds readout and the screen are given this same timer, so there is one countdown to
    // start and stop.
    secondsItem.timer = &timer;
    secondsItem.text = &Build::Label(seconds, "", 72.0f, theme.text);
    seconds.AddComponent<Common::TimerSecondsItem>(secondsItem);

    // Three columns of big cells, centred.
    auto& grid = Place(panel, "Grid", {0.5f, 0.5f}, {0.0f, 60.0f}, {990.0f, 990.0f}).GetGameObject();
    auto& gridLayout = grid.AddComponent<Engine::Ui::GridLayoutGroup>();
    // Three cells of 310 and two gaps of 30 make 930 + 60 = 990, the exact width of the grid.
    // Three rows fill its height in the same way, so nine forms fit; change these numbers together
    // with the size above.
    gridLayout.SetCellSize({310.0f, 310.0f});
    gridLayout.SetSpacing({30.0f, 30.0f});
    gridLayout.SetColumnCount(3);
    gridLayout.SetChildAlignment(Engine::Ui::TextAnchor::UpperCenter);

    auto& row = Place(panel, "PickedForms", {0.5f, 0.0f}, {0.0f, 200.0f}, {1000.0f, 200.0f}).GetGameObject();
    auto& rowLayout = row.AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    rowLayout.SetSpacing(24.0f);
    rowLayout.SetChildAlignment(Engine::Ui::TextAnchor::MiddleCenter);
    Gameplay::SessionFormButtonContainer::Settings pickedRow;
    pickedRow.buttonTemplate = inputs.pickedTemplate;
    pickedRow.formData = inputs.formData;
    pickedRow.colorPalletePicker = inputs.colorPalletePicker;
    pickedRow.updateOnChangeForms = false;  // it shows the picks, and a press on it does nothing
    SwitchFormPanel result;
    result.picked = &row.AddComponent<Gameplay::SessionFormButtonContainer>(pickedRow);

    SwitchFormScreen::Settings choice;
    choice.chooseArea = &grid;
    choice.switchFormItemTemplate = inputs.itemTemplate;
    choice.barTimerItem = &timer;
    choice.sessionFormButtonContainer = result.picked;
    choice.timerSeconds = inputs.timerSeconds;
    // Stays null without a show animation, which leaves screenAnimator empty and so makes Render
    // start the countdown itself.
    Engine::Anim::Animator* animator = nullptr;
    if (inputs.showAnimation) {
        panel.AddComponent<Engine::Ui::CanvasGroup>();
        animator = &panel.AddComponent<Engine::Anim::Animator>(inputs.showAnimation);
        choice.screenAnimator = &panel.AddComponent<Session::AnimatorStates>(animator);
    }
    result.screen = &panel.AddComponent<SwitchFormScreen>(choice);
    if (animator) {
        // The handler holds a Ref and tests it before the call, rather than keeping the raw
        // pointer from result, so an event with no screen behind it does nothing.
        const Engine::Ref<SwitchFormScreen> screen = result.screen;
        animator->RegisterEvent(SwitchFormScreen::StartTimerEventName, [screen] {
            if (screen) screen->StartTimer();
        });
    }
    return result;
}

}  // namespace Quillo::UI::SwitchForm
