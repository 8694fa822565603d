/*
 * Taps through the form choice grid without a person. While the screen is active and has items,
 * frame time adds up to TapSeconds, then the first unpicked item is clicked; a hidden or empty
 * grid restarts the wait.
 */
#include "devtools/AutoSwitchFormChooser.h"

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "ui/switchform/SwitchFormItem.h"
#include "ui/switchform/SwitchFormScreen.h"

namespace Quillo::Tests {

AutoSwitchFormChooser::AutoSwitchFormChooser(UI::SwitchForm::SwitchFormScreen* screen) : _screen(screen) {}

void AutoSwitchFormChooser::Awake() { Engine::RequireRef(*this, _screen, "screen"); }

void AutoSwitchFormChooser::Update() {
    auto* screen = _screen.Get();
    if (!screen || screen->FormsInstances().empty() || !screen->GetGameObject().ActiveInHierarchy()) {
        _sinceLastTap = 0.0f;
        return;
    }
    _sinceLastTap += GetScene().GetTime().DeltaTime();
    if (_sinceLastTap < TapSeconds) return;
    // Reset, not reduced by TapSeconds: a long 0.9 s frame gives one tap, not three.
    _sinceLastTap = 0.0f;
    // The first item not yet picked; its tap may complete the choice and clear the grid.
    for (const auto& instance : screen->FormsInstances()) {
        if (auto* item = instance.Get(); item && !item->IsPicked()) {
            item->Click();
            return;
        }
    }
}

}  // namespace Quillo::Tests
