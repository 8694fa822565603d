// A form of the collection: its flat icon besides the common pictures, and the form it stands for.
#pragma once

#include <utility>

#include "forms/InternalForms.h"
#include "ui/collection/CollectionItem.h"

namespace Quillo::UI::Collection {

class FigureItem : public CollectionItem {
public:
    struct Settings {
        CollectionItem::Settings item;
        // The form's flat icon.
        Engine::Ref<Engine::Ui::Image> sprite2D;
    };
    FigureItem() = default;
    explicit FigureItem(Settings settings)
        : CollectionItem(std::move(settings.item)), _sprite2D(std::move(settings.sprite2D)) {}

    Picture Sprite2D() const;
    void SetSprite2D(Picture picture);
    Forms::InternalForms InternalForm() const { return _internalForm; }
    void SetInternalForm(Forms::InternalForms form) { _internalForm = form; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Ui::Image> _sprite2D;
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
};

}  // namespace Quillo::UI::Collection
