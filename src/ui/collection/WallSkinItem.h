// A wall skin of the collection.
#pragma once

#include "ui/collection/CollectionItem.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::UI::Collection {

class WallSkinItem : public CollectionItem {
public:
    using CollectionItem::CollectionItem;

    Walls::Textures::WallSkins WallSkin() const { return _wallSkin; }
    void SetWallSkin(Walls::Textures::WallSkins skin) { _wallSkin = skin; }

private:
    // Stays Default until SetWallSkin is called; the setter changes this field alone, so the
    // item's pictures have to be set separately.
    Walls::Textures::WallSkins _wallSkin = Walls::Textures::WallSkins::Default;
};

}  // namespace Quillo::UI::Collection
