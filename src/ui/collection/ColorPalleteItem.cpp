/*
 * Discards the requested tint and hands opaque white to the base item.
 */
#include "ui/collection/ColorPalleteItem.h"

namespace Quillo::UI::Collection {

void ColorPalleteItem::SetColorSprite3D(glm::vec4 /*color*/) { CollectionItem::SetColorSprite3D(glm::vec4(1.0f)); }

}  // namespace Quillo::UI::Collection
