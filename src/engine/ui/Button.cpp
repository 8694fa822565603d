/*
 * Raises press-down and click only while interactable; Press asks again between the two, since a
 * press-down handler may have disabled the button.
 */
#include "engine/ui/Button.h"

namespace Quillo::Engine::Ui {

void Button::Press() {
    if (!IsInteractable()) return;
    OnPressDown.Raise();
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) OnPressDown.Raise();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

}  // namespace Quillo::Engine::Ui
