#include "ui/common/PointerDownButton.h"

namespace Quillo::UI::Common {

void PointerDownButton::PressDown() {
    if (!IsActiveAndEnabled()) return;
    OnPressDown.Raise();
}

}  // namespace Quillo::UI::Common
