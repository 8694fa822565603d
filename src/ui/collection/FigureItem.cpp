#include "ui/collection/FigureItem.h"

#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/ui/Image.h"

namespace Quillo::UI::Collection {

void FigureItem::Awake() {
    CollectionItem::Awake();
    Engine::RequireRef(*this, _sprite2D, "sprite2D");
}

FigureItem::Picture FigureItem::Sprite2D() const {
    const auto* image = _sprite2D.Get();
    return image ? image->Sprite() : nullptr;
}

void FigureItem::SetSprite2D(Picture picture) {
    auto* image = _sprite2D.Get();
    if (!image) return;
    // A form without a flat icon shows none rather than a plain square.
    image->GetGameObject().SetActive(picture != nullptr);
    image->SetSprite(std::move(picture));
}

}  // namespace Quillo::UI::Collection
