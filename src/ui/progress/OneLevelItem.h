// One level's item on the progress strip: its badge and number, its bar, and the reward it opens.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/progress/OneLevelItemModel.h"

namespace Quillo::Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Quillo::Engine::Ui
namespace Quillo::UI {
class BarItem;
}

namespace Quillo::UI::Progress {

class OneLevelItem : public Engine::Component {
public:
    struct Settings {
        Engine::Ref<UI::BarItem> bar;
        Engine::Ref<Engine::Ui::Image> level;  // the badge behind the number
        Engine::Ref<Engine::Ui::Text> levelText;
        Engine::Ref<Engine::Ui::Text> toNextLevelExpText;
        Engine::Ref<Engine::Ui::Image> rewardSprite3D;
        Engine::Ref<Engine::Ui::Image> rewardSprite2D;
        Engine::Ref<Engine::Ui::Text> rewardName;
        // Drawn with the reward's picture, behind it.
        Engine::Ref<Engine::GameObject> commonSprite;
    };

    // The experience line; {0} is the experience still to gather.
    static constexpr const char* ToNextLevelFormat = "{0} XP to next level";
    static constexpr glm::vec4 DimmedBadge{0.0f, 0.0f, 0.0f, 70.0f / 255.0f};
    static constexpr glm::vec4 Silhouette{0.0f, 0.0f, 0.0f, 125.0f / 255.0f};
    static constexpr float DimmedPictureAlpha = 150.0f / 255.0f;
    static constexpr float DimmedIconAlpha = 0.25f;

    OneLevelItem() = default;
    explicit OneLevelItem(Settings settings);

    void Render(const OneLevelItemModel& model);

    // The model rendered last.
    const OneLevelItemModel& ItemData() const { return _itemData; }
    // The bar; none once the last level's item has dropped it.
    UI::BarItem* BarItem() const { return _settings.bar.Get(); }
    // The item's own rectangle (looked up when not yet taken).
    Engine::Ui::RectTransform* Rect();

    static std::string ToNextLevelText(std::int32_t experience);

protected:
    void Awake() override;

private:
    void RenderTints(const OneLevelItemModel& model);

    Settings _settings;
    Engine::Ref<Engine::Ui::RectTransform> _rect;
    OneLevelItemModel _itemData;
};

}  // namespace Quillo::UI::Progress
