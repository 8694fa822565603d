// Clips what is below its object, in drawing and for the pointer, to its object's rectangle.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine::Ui {

class RectMask : public Component {
public:
    using UiRoleClass = RectMask;
    static constexpr UiRole Role = UiRole::RectMask;
    RectMask() : Component(Role) {}
};

}  // namespace Quillo::Engine::Ui
