// A colour palette of the collection; its picture shows the palette's own colours, never tinted.
#pragma once

#include "progression/ColorPalletes.h"
#include "ui/collection/CollectionItem.h"

namespace Quillo::UI::Collection {

class ColorPalleteItem : public CollectionItem {
public:
    using CollectionItem::CollectionItem;

    Colors::ColorPalletes ColorPallete() const { return _colorPallete; }
    void SetColorPallete(Colors::ColorPalletes pallete) { _colorPallete = pallete; }
    // Whatever is asked, the picture stays opaque white.
    void SetColorSprite3D(glm::vec4 color) override;

private:
    Colors::ColorPalletes _colorPallete = Colors::ColorPalletes::Original;
};

}  // namespace Quillo::UI::Collection
