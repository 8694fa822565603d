/*
 * Builds the gameplay HUD under a given panel: each block places an object, gives it its graphics,
 * then adds the component that keeps it up to date from the inputs. The components do not know
 * this builder; they reach the level data, points counter and reward meter through the pointers
 * passed here. What the caller still has to wire, the pause button and the empty form button row,
 * comes back in the result.
 */
#include "ui/gameplay/GamePlayPanel.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "session/AnimatorStates.h"
#include "session/SessionPointsCounter.h"
#include "ui/BarItem.h"
#include "ui/LevelItem.h"
#include "ui/SessionPointsItem.h"
#include "ui/gameplay/LevelUpCaptionItem.h"
#include "ui/gameplay/PassReactionItem.h"
#include "ui/gameplay/PointsWithBarItem.h"
#include "ui/gameplay/RemainingPointsItem.h"
#include "ui/gameplay/SessionRewardMeterItem.h"

namespace Quillo::UI::Gameplay {
namespace {

// The "LEVEL UP" strip under the level bar, clear of the next wall's hole: the reward's picture, the title with the
// new level, and the reward's name.
void BuildLevelUpCaption(Engine::GameObject& panel, const GamePlayPanelInputs& inputs, const Build::Theme& theme) {
    using Build::Label;
    using Build::Place;
    using Engine::Ui::TextAnchor;
    // The item sits on this outer object and switches only the card below it on and off, so hiding
    // the card leaves the item active to answer the next level-up.
    auto& caption = Place(panel, "LevelUp", {0.5f, 1.0f}, {0.0f, -482.0f}, {1000.0f, 160.0f}).GetGameObject();
    auto& card = Build::Stretch(caption, "Card", glm::vec2(0.0f), glm::vec2(1.0f)).GetGameObject();
    Build::Fill(card, {0.0f, 0.0f, 0.0f, 0.55f}).SetRaycastTarget(false);
    // The item fades the whole card through this group's alpha. Raycasts and interaction are off
    // so that the strip takes no touches while it is up.
    auto& group = card.AddComponent<Engine::Ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    Label(Place(card, "LevelUpTitle", {0.0f, 0.5f}, {440.0f, 34.0f}, {520.0f, 90.0f}).GetGameObject(),
          LevelUpCaptionItem::Title, 80.0f, theme.accent, TextAnchor::MiddleLeft);

    LevelUpCaptionItem::Settings settings;
    settings.levelData = inputs.levelData;
    settings.rewardData = inputs.rewardData;
    settings.colorPalletePicker = inputs.colorPalletePicker;
    settings.card = &card;
    settings.cardGroup = &group;
    auto& level = Place(card, "LevelUpLevel", {1.0f, 0.5f}, {-140.0f, 34.0f}, {240.0f, 90.0f}).GetGameObject();
    settings.level = &Label(level, "", 48.0f, theme.text, TextAnchor::MiddleRight);
    auto& picture = Place(card, "LevelUpPicture", {0.0f, 0.5f}, {95.0f, 0.0f}, {130.0f, 130.0f}).GetGameObject();
    settings.picture = &Build::Fill(picture, glm::vec4(1.0f));
    settings.picture->SetRaycastTarget(false);
    auto& reward = Place(card, "LevelUpReward", {0.0f, 0.5f}, {570.0f, -40.0f}, {780.0f, 60.0f}).GetGameObject();
    settings.rewardName = &Label(reward, "", 44.0f, theme.text, TextAnchor::MiddleLeft);
    // Added last, once the settings hold the parts that the item's Awake requires.
    caption.AddComponent<LevelUpCaptionItem>(settings);
}

}  // namespace

// The points counter and level data must be set, since items added here require them in Awake. The
// near-miss caption and the level-up animation may be missing, and their parts are then left out.
GamePlayPanel BuildGamePlayPanel(Engine::GameObject& panel, const GamePlayPanelInputs& inputs,
                                 const Build::Theme& theme) {
    using Build::Label;
    using Build::Place;
    GamePlayPanel hud;

    hud.pause = &Build::LabelButton(panel, "Pause", "II", {0.0f, 1.0f}, {110.0f, -110.0f}, {150.0f, 150.0f},
                                    theme.button, theme, 70.0f);

    auto& points = Place(panel, "Points", {0.5f, 1.0f}, {0.0f, -150.0f}, {560.0f, 180.0f}).GetGameObject();
    // The label comes before the items: PassReactionItem tints the graphic it finds on this same
    // object.
    Label(points, "0", 150.0f, theme.text);
    points.AddComponent<SessionPointsItem>(inputs.pointsCounter);
    points.AddComponent<PassReactionItem>(PassReactionItem::Settings{inputs.pointsCounter});

    // The level bar: the current level, the fill towards the next, and the next level's number.
    constexpr float BarWidth = 600.0f;
    constexpr float Inset = 8.0f;
    auto& barRect = Place(panel, "LevelBar", {0.5f, 1.0f}, {0.0f, -300.0f}, {BarWidth, 52.0f});
    auto& barObject = barRect.GetGameObject();
    Build::Fill(barObject, theme.barBack).SetRaycastTarget(false);
    // The inset keeps a rim of the bar's back visible around the fill: a 600 by 52 bar leaves 584
    // by 36 for it.
    auto& container =
        Build::Stretch(barObject, "FillArea", glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(Inset), glm::vec2(-Inset));
    auto& fill = Build::Stretch(container.GetGameObject(), "Fill", glm::vec2(0.0f), glm::vec2(1.0f));
    Build::Fill(fill.GetGameObject(), theme.accent).SetRaycastTarget(false);
    auto& bar = barObject.AddComponent<BarItem>(&container, &fill);
    // The animator goes on the bar's own object because PointsWithBarItem looks there for what it
    // triggers. Without a controller neither component is added, and that item skips its trigger
    // when it finds no animator.
    if (inputs.levelUpAnimation)
        barObject.AddComponent<Session::AnimatorStates>(
            &barObject.AddComponent<Engine::Anim::Animator>(inputs.levelUpAnimation));
    barObject.AddComponent<PointsWithBarItem>(inputs.levelData);
    // The meter lives on its own child and is handed the bar built above, so the bar has to exist
    // first.
    auto& meterObject = panel.CreateChild("RewardMeter");
    meterObject.AddComponent<SessionRewardMeterItem>(inputs.rewardMeter, &bar);

    // The two level numbers stand 70 units beyond the bar's ends at the bar's height: -600 / 2 -
    // 70 = -370 for the current level, and 370 for the next.
    auto& current = Place(panel, "Level", {0.5f, 1.0f}, {-BarWidth / 2.0f - 70.0f, -300.0f}, {120.0f, 80.0f});
    Label(current.GetGameObject(), "", 56.0f, theme.text);
    current.GetGameObject().AddComponent<LevelItem>(inputs.levelData, false);
    auto& next = Place(panel, "NextLevel", {0.5f, 1.0f}, {BarWidth / 2.0f + 70.0f, -300.0f}, {120.0f, 80.0f});
    Label(next.GetGameObject(), "", 56.0f, theme.text);
    next.GetGameObject().AddComponent<LevelItem>(inputs.levelData, true);
    auto& remaining = Place(panel, "Remaining", {0.5f, 1.0f}, {0.0f, -370.0f}, {800.0f, 60.0f});
    // Starts empty; RemainingPointsItem writes the text when it is enabled and requires the label
    // to be on its object.
    Label(remaining.GetGameObject(), "", 40.0f, theme.text, Engine::Ui::TextAnchor::MiddleCenter, false);
    remaining.GetGameObject().AddComponent<RemainingPointsItem>(inputs.levelData);

    // This object comes from the caller, so it is moved under the panel and given its rectangle
    // and text here instead of being created.
    if (auto* caption = inputs.nearMissCaption) {
        caption->SetParent(&panel, false);
        auto& rect = caption->AddComponent<Engine::Ui::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition({0.0f, 300.0f});
        rect.SetSizeDelta({1000.0f, 160.0f});
        // A dark edge keeps the caption readable over any palette's walls and sky.
        Label(*caption, "SO CLOSE!", 110.0f, theme.accent)
            .SetOutline(Engine::Ui::Text::Outline{theme.captionEdge, 6.0f});
    }

    BuildLevelUpCaption(panel, inputs, theme);

    auto& row = Place(panel, "FormButtons", {0.5f, 0.0f}, {0.0f, 190.0f}, {1020.0f, 240.0f}).GetGameObject();
    // The buttons are added later by the caller, so the layout group spaces them rather than fixed
    // positions. Four of them would have three gaps, 72 of the row's 1020 units.
    auto& layout = row.AddComponent<Engine::Ui::HorizontalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(Engine::Ui::TextAnchor::MiddleCenter);
    hud.formButtons = &row;
    return hud;
}

}  // namespace Quillo::UI::Gameplay
