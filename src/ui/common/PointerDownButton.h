// A control that acts when a pointer goes down on it, not on release.
#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Quillo::UI::Common {

class PointerDownButton : public Engine::Component {
public:
    // A pointer went down on the control; a disabled control ignores it.
    void PressDown();

    Engine::Event<> OnPressDown;
};

}  // namespace Quillo::UI::Common
