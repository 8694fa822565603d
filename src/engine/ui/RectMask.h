// Clips what is below its object, in drawing and for the pointer, to its object's rectangle.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine::Ui {

class RectMask : public Component {};

}  // namespace Quillo::Engine::Ui
