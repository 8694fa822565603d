// One entry of the collection grid: its picture, name and picked mark, and the tap it reports.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace Quillo::Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Quillo::Engine::Ui

namespace Quillo::UI::Collection {

class CollectionItem : public Engine::Component {
public:
    using Picture = std::shared_ptr<const Engine::Texture>;

    struct Settings {
        // The entry's 3D picture.
        Engine::Ref<Engine::Ui::Image> sprite3D;
        // The picked mark: active exactly while the item is picked.
        Engine::Ref<Engine::GameObject> choosenSprite;
        Engine::Ref<Engine::Ui::Text> name;
    };
    CollectionItem() = default;
    explicit CollectionItem(Settings settings) : _settings(std::move(settings)) {}

    // Raised on every tap of the item.
    Engine::Event<> OnClickOnItem;

    bool IsPicked() const { return _isPicked; }
    void SetIsPicked(bool picked);
    std::string Name() const;
    // Shown in upper case.
    void SetName(const std::string& name);
    Picture Sprite3D() const;
    void SetSprite3D(Picture picture);
    Picture ChoosenSprite() const;
    void SetChoosenSprite(Picture picture);
    virtual glm::vec4 ColorSprite3D() const;
    virtual void SetColorSprite3D(glm::vec4 color);

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ui::Button* ItemButton() const { return _itemButton.Get(); }

private:
    Settings _settings;
    Engine::Ref<Engine::Ui::Button> _itemButton;
    Engine::EventToken _clickToken;
    bool _isPicked = false;
};

}  // namespace Quillo::UI::Collection
