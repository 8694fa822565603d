#include "ui/progress/ProgressPanel.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "ui/BarItem.h"
#include "ui/progress/OneLevelItem.h"
#include "ui/progress/ProgressBarContainer.h"
#include "ui/progress/ProgressBarScrollItem.h"

namespace Quillo::UI::Progress {

namespace {

// One item is a badge column and the bar after it; the next item's badge starts where the bar ends.
constexpr float ItemWidth = 360.0f;
constexpr float ItemHeight = 1000.0f;
constexpr float BadgeColumn = 160.0f;
constexpr float BadgeY = -620.0f;
constexpr float PictureY = -230.0f;
// The canvas is always 1080 units wide; the strip's padding puts the first badge in the middle.
constexpr float ViewWidth = 1080.0f;

}  // namespace

Engine::TemplateOf<OneLevelItem> MakeOneLevelItemTemplate(const Build::Theme& theme) {
    return {
        "OneLevelItem", [theme] {
            using Build::Place;
            auto root = std::make_unique<Engine::GameObject>("OneLevelItem");
            root->AddComponent<Engine::Ui::RectTransform>().SetSizeDelta({ItemWidth, ItemHeight});
            const float centre = BadgeColumn / 2.0f;
            OneLevelItem::Settings settings;

            auto& frame = Place(*root, "Frame", {0.0f, 1.0f}, {centre, PictureY}, {290.0f, 290.0f}).GetGameObject();
            // A light backing, so that a dark silhouette still reads against the shade.
            Build::Fill(frame, {1.0f, 1.0f, 1.0f, 0.14f}).SetRaycastTarget(false);
            settings.commonSprite = &frame;
            auto& picture = Place(*root, "Picture", {0.0f, 1.0f}, {centre, PictureY}, {250.0f, 250.0f}).GetGameObject();
            settings.rewardSprite3D = &Build::Fill(picture, glm::vec4(1.0f));
            settings.rewardSprite3D->SetRaycastTarget(false);
            auto& icon = Place(*root, "Icon", {0.0f, 1.0f}, {centre - 108.0f, PictureY + 108.0f}, {64.0f, 64.0f})
                             .GetGameObject();
            settings.rewardSprite2D = &Build::Fill(icon, glm::vec4(1.0f));
            settings.rewardSprite2D->SetRaycastTarget(false);
            auto& name = Place(*root, "Name", {0.0f, 1.0f}, {centre, -440.0f}, {340.0f, 110.0f}).GetGameObject();
            settings.rewardName = &Build::Label(name, "", 42.0f, theme.text);

            auto& badge = Place(*root, "Level", {0.0f, 1.0f}, {centre, BadgeY}, {150.0f, 150.0f}).GetGameObject();
            settings.level = &Build::Fill(badge, glm::vec4(1.0f));
            settings.level->SetRaycastTarget(false);
            auto& number = Build::Stretch(badge, "Number", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
            settings.levelText = &Build::Label(number, "", 72.0f, theme.text);

            auto& experience =
                Place(*root, "ToNextLevel", {0.0f, 1.0f}, {centre, BadgeY - 140.0f}, {560.0f, 70.0f}).GetGameObject();
            settings.toNextLevelExpText =
                &Build::Label(experience, "", 44.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
            settings.toNextLevelExpText->SetWrap(false);

            // The bar runs from this badge's column to the item's right edge, where the next badge starts.
            constexpr float Inset = 6.0f;
            const float barWidth = ItemWidth - BadgeColumn;
            auto& barObject =
                Place(*root, "Bar", {0.0f, 1.0f}, {BadgeColumn + barWidth / 2.0f, BadgeY}, {barWidth, 40.0f})
                    .GetGameObject();
            Build::Fill(barObject, theme.barBack).SetRaycastTarget(false);
            auto& fillArea = Build::Stretch(barObject, "FillArea", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(Inset),
                                            glm::vec2(-Inset));
            auto& fill = Build::Stretch(fillArea.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(1.0f));
            Build::Fill(fill.GetGameObject(), theme.barFill).SetRaycastTarget(false);
            settings.bar = &barObject.AddComponent<BarItem>(&fillArea, &fill);

            root->AddComponent<OneLevelItem>(settings);
            return root;
        }};
}

ProgressPanel BuildProgressPanel(Engine::GameObject& panel, const ProgressPanelInputs& inputs,
                                 const Build::Theme& theme) {
    using Build::Place;
    Build::Fill(panel, theme.shade).SetCoversWindow(true);
    Build::Label(Place(panel, "Title", {0.5f, 1.0f}, {0.0f, -220.0f}, {1000.0f, 180.0f}).GetGameObject(), "PROGRESS",
                 120.0f, theme.text);

    // The scroll view across the whole width; it catches drags anywhere on the strip.
    auto& view =
        Build::Stretch(panel, "Levels", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, -500.0f}, {0.0f, 560.0f}).GetGameObject();
    Build::Fill(view, glm::vec4(0.0f));
    view.AddComponent<Engine::Ui::RectMask>();

    // The strip: as wide as the view plus the rebuild's width, so the last badge can come to the middle too.
    auto& strip = view.CreateChild("Strip");
    auto& stripRect = strip.AddComponent<Engine::Ui::RectTransform>();
    stripRect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    stripRect.SetPivot({0.0f, 0.5f});
    stripRect.SetSizeDelta({0.0f, ItemHeight});
    auto& layout = strip.AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    Engine::Ui::Padding padding;
    padding.left = ViewWidth / 2.0f - BadgeColumn / 2.0f;
    layout.SetPadding(padding);
    layout.SetChildAlignment(Engine::Ui::TextAnchor::MiddleLeft);

    auto& scroll = view.AddComponent<Engine::Ui::ScrollRect>();
    scroll.SetContent(&stripRect);
    scroll.SetHorizontal(true);
    scroll.SetVertical(false);

    ProgressPanel result;
    ProgressBarContainer::Settings container;
    container.levelData = inputs.levelData;
    container.rewardData = inputs.rewardData;
    container.colorPalletePicker = inputs.colorPalletePicker;
    container.oneLevelItemTemplate = MakeOneLevelItemTemplate(theme);
    result.container = &strip.AddComponent<ProgressBarContainer>(container);
    ProgressBarScrollItem::Settings scrollItem;
    scrollItem.progressBarContainer = result.container;
    result.scroll = &view.AddComponent<ProgressBarScrollItem>(scrollItem);

    result.back = &Build::LabelButton(panel, "Back", "BACK", {0.5f, 0.0f}, {0.0f, 260.0f}, {480.0f, 180.0f},
                                      theme.button, theme, 70.0f);
    return result;
}

}  // namespace Quillo::UI::Progress
