// A control that acts when a pointer goes down on it, not on release.
#pragma once

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace Quillo::UI::Common {

class PointerDownButton : public Engine::Ui::Selectable {
public:
    // A pointer went down on the control (or its key was pressed); a control that is off ignores it.
    void PressDown();

    void OnPointerDown(const Engine::Ui::PointerEventData& data) override;

    Engine::Event<> OnPressDown;
};

}  // namespace Quillo::UI::Common
