// One tab of the collection: lit while its kind is shown, dimmed otherwise; a tap asks for its kind.
#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "ui/collection/ItemType.h"

namespace Quillo::Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::Collection {

class TabItem : public Engine::Component {
public:
    struct Settings {
        ItemType tabType = ItemType::Figure;
        Engine::Ref<Engine::Ui::Image> icon;
        Engine::Ref<Engine::Ui::Text> name;
    };
    // A dimmed tab's icon and name: white at this alpha of 255.
    static constexpr float DimmedAlpha = 70.0f / 255.0f;

    TabItem() = default;
    explicit TabItem(Settings settings) : _settings(std::move(settings)) {}

    // Raised with the tab's kind when it is activated.
    Engine::Event<ItemType> OnActivateTab;

    ItemType TabType() const { return _settings.tabType; }
    void Activate();
    void Deactivate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Paint(float alpha);

    Settings _settings;
    Engine::Ref<Engine::Ui::Button> _tabItemButton;
    Engine::EventToken _clickToken;
};

}  // namespace Quillo::UI::Collection
