/*
 * Builds the missions screen and the completion pop-up in code, and both use BuildDailyMissionItem
 * for their rows. The screen's list gets a template and creates its rows when it updates, while
 * the pop-up owns a single row built straight away. Both builders pass the same missions container
 * and palette picker on to the components they add. Objects and their parts are made first and the
 * component that refers to them is added last.
 */
#include "ui/dailymissions/MissionsPanel.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "missions/ActiveDailyMissionsContainer.h"
#include "progression/ColorPalletePicker.h"
#include "ui/dailymissions/CompleteDailyMissionContainer.h"
#include "ui/dailymissions/DailyMissionContainerView.h"

namespace Quillo::UI::DailyMissions {
namespace {

// Shared by the list's rows and the pop-up, so a mission looks the same size in both.
constexpr glm::vec2 RowSize{1000.0f, 200.0f};

// A label cut to its cell: long texts wrap and drop the lines that do not fit.
Engine::Ui::Text& CellLabel(Engine::GameObject& object, float size, glm::vec4 color, Engine::Ui::TextAnchor anchor) {
    auto& text = Build::Label(object, "", size, color, anchor, false);
    text.SetWrap(true);
    text.SetTruncateVertically(true);
    return text;
}

// A padlock drawn from plain shapes: a body and the shackle's two posts and bar.
Engine::Ui::Image& BuildLock(Engine::GameObject& row, const Build::Theme& theme) {
    auto& lock = Build::Place(row, "Lock", {0.0f, 0.5f}, {110.0f, 0.0f}, {110.0f, 130.0f}).GetGameObject();
    // The transparent picture is what the row's settings refer to; the visible shapes are its
    // children, so switching this one object hides or shows the whole padlock.
    auto& image = Build::Fill(lock, glm::vec4(0.0f));
    image.SetRaycastTarget(false);
    // Corners are fractions of the 110 x 130 lock: the left post, 0.18 to 0.32 across, is 15.4
    // units wide.
    const auto part = [&](const char* name, glm::vec2 min, glm::vec2 max) {
        Build::Fill(Build::Stretch(lock, name, min, max).GetGameObject(), theme.text).SetRaycastTarget(false);
    };
    part("Body", {0.0f, 0.0f}, {1.0f, 0.55f});
    part("LeftPost", {0.18f, 0.55f}, {0.32f, 0.92f});
    part("RightPost", {0.68f, 0.55f}, {0.82f, 0.92f});
    // The bar starts at 0.86 while the posts reach 0.92, so they overlap and leave no gap; its
    // ends line up with the posts' outer edges.
    part("Bar", {0.18f, 0.86f}, {0.82f, 1.0f});
    return image;
}

}  // namespace

// The row needs its own rectangle beforehand, as its parts are laid out against it. In a row 1000
// wide the description spans 40 to 740 and the reward 750 to 960.
DailyMissionItem& BuildDailyMissionItem(Engine::GameObject& row, const Build::Theme& theme) {
    Build::Fill(row, theme.button).SetRaycastTarget(false);
    DailyMissionItem::Settings settings;
    auto& description =
        Build::Stretch(row, "Description", {0.0f, 0.0f}, {0.74f, 1.0f}, {40.0f, 16.0f}, {0.0f, -16.0f}).GetGameObject();
    settings.descriptionText = &CellLabel(description, 48.0f, theme.text, Engine::Ui::TextAnchor::MiddleLeft);
    // The form name is coloured with a tag inside the text, which would show as plain characters
    // without rich text.
    settings.descriptionText->SetRichText(true);
    auto& experience = Build::Stretch(row, "Experience", {0.74f, 0.0f}, {1.0f, 1.0f}, {10.0f, 16.0f}, {-40.0f, -16.0f})
                           .GetGameObject();
    settings.experience = &CellLabel(experience, 52.0f, theme.text, Engine::Ui::TextAnchor::MiddleRight);
    settings.lock = &BuildLock(row, theme);
    // Lies over the description and reward, which are hidden whenever it shows. Its left inset of
    // 210 clears the lock, which spans 55 to 165.
    auto& remaining =
        Build::Stretch(row, "Remaining", {0.0f, 0.0f}, {1.0f, 1.0f}, {210.0f, 16.0f}, {-40.0f, -16.0f}).GetGameObject();
    settings.remaining = &CellLabel(remaining, 52.0f, theme.text, Engine::Ui::TextAnchor::MiddleLeft);
    // Locked parts stay hidden until a completed mission shows them.
    settings.lock->GetGameObject().SetActive(false);
    remaining.SetActive(false);
    return row.AddComponent<DailyMissionItem>(settings);
}

Engine::TemplateOf<DailyMissionItem> MakeDailyMissionItemTemplate(const Build::Theme& theme) {
    // The theme is captured by copy because the function runs later, for each new row, when the
    // caller's theme may be gone.
    return {"DailyMissionItem", [theme] {
                auto row = std::make_unique<Engine::GameObject>("DailyMissionItem");
                row->AddComponent<Engine::Ui::RectTransform>().SetSizeDelta(RowSize);
                BuildDailyMissionItem(*row, theme);
                return row;
            }};
}

MissionsPanel BuildMissionsPanel(Engine::GameObject& panel, const MissionsInputs& inputs, const Build::Theme& theme) {
    MissionsPanel missions;
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    Build::Label(Build::Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -300.0f}, {1000.0f, 200.0f}).GetGameObject(),
                 "MISSIONS", 130.0f, theme.text);
    // The list runs from 460 to 1220 units below the top edge. Three rows with two gaps take 3 x
    // 200 + 2 x 40 = 680 of its 760 units; a fourth would need 920.
    auto& list = Build::Place(panel, "List", {0.5f, 1.0f}, {0.0f, -840.0f}, {RowSize.x, 760.0f}).GetGameObject();
    auto& layout = list.AddComponent<Engine::Ui::VerticalLayoutGroup>();
    layout.SetSpacing(40.0f);
    layout.SetChildAlignment(Engine::Ui::TextAnchor::UpperCenter);
    DailyMissionContainerView::Settings view;
    view.missionsContainer = inputs.missionsContainer;
    view.dailyMissionItemTemplate = MakeDailyMissionItemTemplate(theme);
    view.colorPalletePicker = inputs.colorPalletePicker;
    missions.list = &list.AddComponent<DailyMissionContainerView>(std::move(view));
    missions.back = &Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {0.0f, 300.0f}, {480.0f, 180.0f},
                                        theme.button, theme, 70.0f);
    return missions;
}

CompleteDailyMissionContainer& BuildCompleteDailyMissionPopup(
    Engine::GameObject& gameplayPanel, const MissionsInputs& inputs,
    std::shared_ptr<const Engine::Anim::AnimatorController> appearance, const Build::Theme& theme) {
    auto& popup =
        Build::Place(gameplayPanel, "CompleteDailyMission", {0.5f, 1.0f}, {0.0f, -540.0f}, RowSize).GetGameObject();
    auto& group = popup.AddComponent<Engine::Ui::CanvasGroup>();
    // The pop-up starts invisible, and taps go through it to the gameplay panel.
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    // The container looks for the animator on its own object in Awake, so the animator is added
    // before it.
    popup.AddComponent<Engine::Anim::Animator>(std::move(appearance));
    // The row is a child, so the container can hide it while its own object stays active and keeps
    // updating.
    auto& row = Build::Stretch(popup, "DailyMissionItem", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    // A changed copy gives the pop-up's row a more solid face over the game and leaves the shared
    // theme as it was.
    Build::Theme shown = theme;
    shown.button.w = 0.95f;
    CompleteDailyMissionContainer::Settings settings;
    settings.activeDailyMissionsContainer = inputs.missionsContainer;
    settings.dailyMissionItem = &BuildDailyMissionItem(row, shown);
    settings.colorPalletePicker = inputs.colorPalletePicker;
    return popup.AddComponent<CompleteDailyMissionContainer>(settings);
}

}  // namespace Quillo::UI::DailyMissions
