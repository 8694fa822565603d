#include "ui/progress/ProgressBarContainer.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "progression/ColorPalletePicker.h"
#include "progression/LevelData.h"
#include "progression/RewardData.h"
#include "ui/BarItem.h"
#include "ui/progress/OneLevelItem.h"

namespace Quillo::UI::Progress {

namespace {

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

ProgressBarContainer::ProgressBarContainer(Settings settings) : _settings(std::move(settings)) {}

void ProgressBarContainer::Awake() {
    Engine::RequireRef(*this, _settings.rewardData, "rewardData");
    Engine::RequireRef(*this, _settings.levelData, "levelData");
    Engine::RequireRef(*this, _settings.colorPalletePicker, "colorPalletePicker");
    if (!_settings.oneLevelItemTemplate.IsSet()) Engine::WarnMissingReference(*this, "oneLevelItemTemplate");
}

Engine::Ui::RectTransform* ProgressBarContainer::MyRectTransform() {
    if (!_myRectTransform) _myRectTransform = GetComponent<Engine::Ui::RectTransform>();
    return _myRectTransform.Get();
}

std::int32_t ProgressBarContainer::AchievedLevelItemsCount() const {
    const auto* levelData = _settings.levelData.Get();
    return levelData ? levelData->CurrentLevel() : 0;
}

std::vector<OneLevelItem*> ProgressBarContainer::Items() const {
    std::vector<OneLevelItem*> items;
    items.reserve(_oneLevelItems.size());
    for (const auto& item : _oneLevelItems) items.push_back(item.Get());
    return items;
}

float ProgressBarContainer::AchievePercent(std::int32_t level, std::int32_t currentLevel,
                                           std::int32_t currentExperience,
                                           const std::optional<Levels::LevelInfo>& nextLevel) {
    if (level < currentLevel) return FullFillPercent;
    if (level == currentLevel && nextLevel)
        return static_cast<float>(currentExperience) / static_cast<float>(nextLevel->ExperienceNeeded()) *
               FullFillPercent;
    return NullFillPercent;
}

void ProgressBarContainer::Rebuild() {
    // Out of the layout and the drawing at once; the objects themselves go at the end of the frame.
    for (const auto& item : _oneLevelItems) {
        if (auto* live = item.Get()) {
            live->GetGameObject().SetActive(false);
            GetScene().Destroy(live->GetGameObject());
        }
    }
    _oneLevelItems.clear();

    const auto* levelData = _settings.levelData.Get();
    if (!levelData || !_settings.oneLevelItemTemplate.IsSet()) return;
    const auto* picker = _settings.colorPalletePicker.Get();
    const glm::vec4 figureColor = picker ? picker->GetPicked().FigureColor() : glm::vec4(1.0f);

    const auto& levels = levelData->OrderedLevels();
    float itemWidth = 0.0f;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto* item = CreateLevelItem(levels[i], i + 1 == levels.size(), figureColor);
        if (i == 0 && item && item->Rect()) itemWidth = item->Rect()->Size().x;
        _oneLevelItems.emplace_back(item);
    }

    if (auto* rect = MyRectTransform()) {
        const float count = static_cast<float>(levels.size());
        rect->SetSizeDelta({itemWidth * std::max(count - 1.0f, 0.0f), rect->Size().y});
    }
}

OneLevelItem* ProgressBarContainer::CreateLevelItem(const Levels::LevelInfo& level, bool isLast,
                                                    glm::vec4 figureColor) {
    auto& object = GetScene().Instantiate(_settings.oneLevelItemTemplate, GetGameObject());
    auto* item = object.GetComponent<OneLevelItem>();
    if (!item) return nullptr;
    const auto& levelData = *_settings.levelData;
    const auto* rewardData = _settings.rewardData.Get();
    const Rewards::IReward* reward = rewardData ? rewardData->GetByLevel(level.Level()) : nullptr;

    OneLevelItemModel model;
    model.Type = reward ? reward->RewardType() : Rewards::RewardType::Shape;
    model.NumberOfLevel = level.Level();
    if (reward) {
        model.RewardSprite3D = reward->Icon3D();
        model.RewardSprite2D = reward->Icon();
        model.RewardName = UpperCase(reward->Name());
    }
    model.ColorSprite2D = glm::vec4(1.0f);
    model.ColorSprite3D = model.Type == Rewards::RewardType::Shape ? figureColor : glm::vec4(1.0f);
    const std::int32_t current = levelData.CurrentLevel();
    model.IsAchieved = current >= level.Level();
    model.AchievePercent =
        AchievePercent(level.Level(), current, levelData.CurrentExperience(), levelData.GetNextLevel());
    if (level.Level() == current) model.ToNextLevelExp = levelData.GetRemainingExperienceForNextLevel();
    item->Render(model);

    // The last level leads nowhere: its item loses the bar and the bar's room.
    if (isLast) {
        auto* bar = item->BarItem();
        auto* rect = item->Rect();
        if (bar && rect) {
            const float barWidth = bar->Rect() ? bar->Rect()->Size().x : 0.0f;
            rect->SetSizeDelta({rect->Size().x - barWidth, rect->Size().y});
            bar->GetGameObject().SetActive(false);
            GetScene().Destroy(bar->GetGameObject());
        }
    }
    return item;
}

}  // namespace Quillo::UI::Progress
