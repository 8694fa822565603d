/*
 * The header only forward-declares RectTransform, so the lookup is defined here.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

}  // namespace Quillo::Engine::Ui
