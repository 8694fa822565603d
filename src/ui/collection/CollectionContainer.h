// Fills the collection grid with one kind of opened entries and turns taps on them into picks.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "ui/collection/ColorPalleteItem.h"
#include "ui/collection/FigureItem.h"
#include "ui/collection/WallSkinItem.h"

namespace Quillo::Engine::Ui {
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace Quillo::Engine::Ui
namespace Quillo::Forms {
class InternalFormData;
class InternalFormsPicker;
}  // namespace Quillo::Forms
namespace Quillo::Colors {
class ColorPalleteData;
class ColorPalletePicker;
}  // namespace Quillo::Colors
namespace Quillo::Walls::Textures {
class WallSkinData;
class WallSkinTexturePicker;
}  // namespace Quillo::Walls::Textures

namespace Quillo::UI::Collection {

class CollectionContainer : public Engine::Component {
public:
    struct Settings {
        // The vertical scroll view around the grid on this object.
        Engine::Ref<Engine::Ui::ScrollRect> scrollRect;
        Engine::Ref<Forms::InternalFormData> internalFormData;
        std::shared_ptr<const Engine::TemplateOf<FigureItem>> figureItemTemplate;
        Engine::Ref<Forms::InternalFormsPicker> internalFormsPicker;
        // The skin catalogue: the skins tab lists its opened skins in opening order.
        Engine::Ref<Walls::Textures::WallSkinData> wallSkinData;
        std::shared_ptr<const Engine::TemplateOf<WallSkinItem>> wallSkinItem;
        Engine::Ref<Walls::Textures::WallSkinTexturePicker> wallSkinTexturePicker;
        Engine::Ref<Colors::ColorPalleteData> colorPalleteData;
        std::shared_ptr<const Engine::TemplateOf<ColorPalleteItem>> colorPalleteItem;
        Engine::Ref<Colors::ColorPalletePicker> colorPalletePicker;
    };
    CollectionContainer() = default;
    explicit CollectionContainer(Settings settings) : _settings(std::move(settings)) {}

    // Each refills the grid with one kind, scrolled to the top.
    void ShowFiguresCollection();
    void ShowSkinsCollection();
    void ShowColorPalletesCollection();

    // The items now in the grid, in the order they were made.
    std::vector<CollectionItem*> CreatedItems() const;
    // Sizes the container to its rows, never shorter than the scroll view.
    void FitContainerSize();

protected:
    void Awake() override;

private:
    struct Created {
        Engine::Ref<CollectionItem> item;
        Engine::EventToken tap;
    };

    template <class T>
    T* CreateItem(const std::shared_ptr<const Engine::TemplateOf<T>>& itemTemplate);
    void Track(CollectionItem& item, std::function<void()> onTap);
    void DestroyItems();
    void FinishFill();
    Engine::Ui::RectTransform* ContainerRect();
    Engine::Ui::GridLayoutGroup* GridLayout();

    void TryPickOrUnpickFigureItem(FigureItem& item);
    void TryPickFigureItem(FigureItem& item);
    void TryUnpickFigureItem(FigureItem& item);
    void DefinePositionForFigureItem(FigureItem& item) const;
    void TryPickWallSkinItem(WallSkinItem& item);
    Walls::Textures::WallSkins PickWallSkin(Walls::Textures::WallSkins skin) const;
    void TryPickColorPalleteItem(ColorPalleteItem& item);
    void MarkOnly(const CollectionItem& picked);

    Settings _settings;
    std::vector<Created> _createdItems;
    Engine::Ref<Engine::Ui::RectTransform> _containerRect;
    Engine::Ref<Engine::Ui::GridLayoutGroup> _gridLayoutGroup;
};

}  // namespace Quillo::UI::Collection
