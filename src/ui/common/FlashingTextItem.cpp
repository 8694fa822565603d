#include "ui/common/FlashingTextItem.h"

#include "engine/Scene.h"

namespace Quillo::UI::Gameplay {

void FlashingTextItem::Flash() {
    ++_flashCount;
    _alpha = _color.w;
    _isFlashing = true;
}

void FlashingTextItem::Update() {
    if (!_isFlashing) return;
    if (_alpha <= 0.0f) {
        _alpha = 0.0f;
        _isFlashing = false;
        return;
    }
    _alpha -= _fadingStep * GetScene().GetTime().DeltaTime();
    if (_alpha < 0.0f) _alpha = 0.0f;
}

void FlashingTextItem::Reset() {
    _isFlashing = false;
    _alpha = 0.0f;
}

}  // namespace Quillo::UI::Gameplay
