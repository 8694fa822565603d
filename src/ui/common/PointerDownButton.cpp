/*
 * Raises the press event as soon as the pointer lands, after the base class has handled the same
 * press.
 */
#include "ui/common/PointerDownButton.h"

namespace Quillo::UI::Common {

void PointerDownButton::PressDown() {
    if (!IsInteractable()) return;
    OnPressDown.Raise();
}

void PointerDownButton::OnPointerDown(const Engine::Ui::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    PressDown();
}

}  // namespace Quillo::UI::Common
