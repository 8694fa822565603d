/*
 * Keeps an on/off value and enables its mark graphic to match, with clicks and Press both going
 * through SetIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace Quillo::Engine::Ui {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // Value and mark change before the event, so listeners already see the new state.
    SetIsOnWithoutNotify(on);
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowMark();
}

void Toggle::Press() {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::SetMark(Graphic* mark) {
    _mark = mark;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEventData&) { Press(); }

void Toggle::ShowMark() {
    if (Graphic* mark = _mark.Get()) mark->SetEnabled(_isOn);
}

}  // namespace Quillo::Engine::Ui
