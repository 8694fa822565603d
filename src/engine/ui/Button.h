// A push button: press-down as the pointer goes down on it, click as it comes up on it, and Press for keys.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Quillo::Engine::Ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnPressDown;
    Event<> OnClick;

    // What a whole click does (press-down, then click), for the keyboard; nothing while not interactable.
    void Press();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Quillo::Engine::Ui
