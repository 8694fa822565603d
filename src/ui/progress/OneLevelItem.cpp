#include "ui/progress/OneLevelItem.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/BarItem.h"

namespace Quillo::UI::Progress {

namespace {
constexpr glm::vec4 White{1.0f};
constexpr glm::vec4 Black{0.0f, 0.0f, 0.0f, 1.0f};

glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
    color.w = alpha;
    return color;
}
}  // namespace

OneLevelItem::OneLevelItem(Settings settings) : _settings(std::move(settings)) {}

void OneLevelItem::Awake() {
    Engine::RequireRef(*this, _settings.bar, "bar");
    Engine::RequireRef(*this, _settings.level, "level");
    Engine::RequireRef(*this, _settings.levelText, "levelText");
    Engine::RequireRef(*this, _settings.toNextLevelExpText, "toNextLevelExpText");
    Engine::RequireRef(*this, _settings.rewardSprite3D, "rewardSprite3D");
    Engine::RequireRef(*this, _settings.rewardSprite2D, "rewardSprite2D");
    Engine::RequireRef(*this, _settings.rewardName, "rewardName");
    Engine::RequireRef(*this, _settings.commonSprite, "commonSprite");
    Rect();
}

Engine::Ui::RectTransform* OneLevelItem::Rect() {
    if (!_rect) _rect = GetComponent<Engine::Ui::RectTransform>();
    return _rect.Get();
}

std::string OneLevelItem::ToNextLevelText(std::int32_t experience) {
    std::string text = ToNextLevelFormat;
    text.replace(text.find("{0}"), 3, std::to_string(experience));
    return text;
}

void OneLevelItem::Render(const OneLevelItemModel& model) {
    _itemData = model;

    if (auto* text = _settings.levelText.Get()) {
        text->SetText(std::to_string(model.NumberOfLevel));
        text->SetColor(model.IsAchieved ? Black : White);
    }
    if (auto* bar = _settings.bar.Get()) bar->SetFillZone(model.AchievePercent);
    if (auto* badge = _settings.level.Get()) badge->SetColor(model.IsAchieved ? White : DimmedBadge);

    if (auto* picture = _settings.rewardSprite3D.Get()) {
        picture->GetGameObject().SetActive(model.RewardSprite3D != nullptr);
        picture->SetSprite(model.RewardSprite3D);
    }
    if (auto* icon = _settings.rewardSprite2D.Get()) {
        icon->GetGameObject().SetActive(model.RewardSprite2D != nullptr);
        icon->SetSprite(model.RewardSprite2D);
    }
    if (auto* common = _settings.commonSprite.Get()) common->SetActive(model.RewardSprite3D != nullptr);

    if (auto* text = _settings.toNextLevelExpText.Get()) {
        text->SetText(model.ToNextLevelExp ? ToNextLevelText(*model.ToNextLevelExp) : std::string());
        text->GetGameObject().SetActive(model.ToNextLevelExp.has_value());
    }
    if (auto* name = _settings.rewardName.Get()) {
        name->SetText(model.RewardName.value_or(std::string()));
        name->SetColor(White);
    }
    RenderTints(model);
}

void OneLevelItem::RenderTints(const OneLevelItemModel& model) {
    auto* picture = _settings.rewardSprite3D.Get();
    auto* icon = _settings.rewardSprite2D.Get();
    if (model.IsAchieved) {
        if (picture) picture->SetColor(model.ColorSprite3D);
        if (icon) icon->SetColor(model.ColorSprite2D);
        return;
    }
    // Not reached yet: a form is a dark silhouette, the other kinds show their picture faded.
    if (picture)
        picture->SetColor(
            model.Type == Rewards::RewardType::Shape ? Silhouette : WithAlpha(model.ColorSprite3D, DimmedPictureAlpha));
    if (icon) icon->SetColor(WithAlpha(model.ColorSprite2D, DimmedIconAlpha));
}

}  // namespace Quillo::UI::Progress
