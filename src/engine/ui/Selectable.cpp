/*
 * Keeps the pressed state of a widget and shows it, or the disabled state, as a tint on a graphic.
 * The methods here that change the state end in ApplyTint, which picks the tint afresh from the
 * two flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Quillo::Engine::Ui {

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    // Drops a press in progress, so the widget does not come back looking pressed when it is
    // switched on again.
    if (!on) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    // Starts at this object, so a group on the widget itself counts too. One enabled group that is
    // not interactable is enough to block; disabled groups are ignored.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->Enabled() && !group->Interactable()) return false;
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // A press on a blocked widget is not recorded, so it shows no pressed tint.
    _pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyTint();
}

// Disabled wins over pressed, and white restores the graphic's plain look. Only the widget's own
// flag is tested, so a group above does not bring on the disabled tint.
void Selectable::ApplyTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    if (!_interactable)
        graphic->SetTint(_disabledTint);
    else if (_pressed)
        graphic->SetTint(_pressedTint);
    else
        graphic->SetTint(glm::vec4(1.0f));
}

}  // namespace Quillo::Engine::Ui
