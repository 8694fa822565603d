// The collection panel: the title, the three tabs, the scrolling grid of opened entries and the back control.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Engine::Ui {
class Button;
}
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

class CollectionContainer;
class TabItem;
class TabSwitcher;

struct CollectionPanelInputs {
    Forms::InternalFormData* formData = nullptr;
    Forms::InternalFormsPicker* formsPicker = nullptr;
    Walls::Textures::WallSkinData* wallSkinData = nullptr;
    Walls::Textures::WallSkinTexturePicker* wallSkinPicker = nullptr;
    Colors::ColorPalleteData* palleteData = nullptr;
    Colors::ColorPalletePicker* palletePicker = nullptr;
};

struct CollectionPanel {
    Engine::Ui::Button* back = nullptr;
    // The forms, skins and palettes tabs, in that order.
    std::vector<TabItem*> tabs;
    TabSwitcher* tabSwitcher = nullptr;
    CollectionContainer* container = nullptr;
};

CollectionPanel BuildCollectionPanel(Engine::GameObject& panel, const CollectionPanelInputs& inputs,
                                     const Build::Theme& theme);

}  // namespace Quillo::UI::Collection
