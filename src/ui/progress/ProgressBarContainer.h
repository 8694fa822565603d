// The strip of level items on the progress panel: builds one item per level, in level order, and sizes the strip.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "progression/LevelInfo.h"

namespace Quillo::Engine::Ui {
class RectTransform;
}
namespace Quillo::Levels {
class LevelData;
}
namespace Quillo::Rewards {
class RewardData;
}
namespace Quillo::Colors {
class ColorPalletePicker;
}

namespace Quillo::UI::Progress {

class OneLevelItem;

class ProgressBarContainer : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<Rewards::RewardData> rewardData;
        Engine::Ref<Levels::LevelData> levelData;
        Engine::TemplateOf<OneLevelItem> oneLevelItemTemplate;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };

    static constexpr float NullFillPercent = 0.0f;
    static constexpr float FullFillPercent = 100.0f;

    ProgressBarContainer() = default;
    explicit ProgressBarContainer(Settings settings);

    // Destroys the items and makes one per level afresh, then sizes the strip to them.
    void Rebuild();

    std::int32_t AchievedLevelItemsCount() const;
    int LevelItemsCount() const { return static_cast<int>(_oneLevelItems.size()); }
    // The items of the last rebuild, in level order.
    std::vector<OneLevelItem*> Items() const;

    // A level's bar: full below the current level, the share of the next level's need gathered on the current
    // level, empty above it and on the last level.
    static float AchievePercent(std::int32_t level, std::int32_t currentLevel, std::int32_t currentExperience,
                                const std::optional<Levels::LevelInfo>& nextLevel);

protected:
    void Awake() override;

private:
    OneLevelItem* CreateLevelItem(const Levels::LevelInfo& level, bool isLast, glm::vec4 figureColor);
    Engine::Ui::RectTransform* MyRectTransform();

    Settings _settings;
    Engine::Ref<Engine::Ui::RectTransform> _myRectTransform;
    std::vector<Engine::Ref<OneLevelItem>> _oneLevelItems;
};

}  // namespace Quillo::UI::Progress
