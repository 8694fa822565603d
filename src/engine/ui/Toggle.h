// An on/off switch: a click flips it, its mark graphic shows while it is on.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace Quillo::Engine::Ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // What a click does, for the keyboard.
    void Press();

    // Shown (enabled) while on; none: no mark.
    void SetMark(Graphic* mark);

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowMark();

    bool _isOn = false;
    Ref<Graphic> _mark;
};

}  // namespace Quillo::Engine::Ui
