/*
 * Flash sets the alpha to the authored one, and Update lowers it by scaled time until it reaches
 * zero. Each change of alpha is followed by ApplyColor, which repaints the text.
 */
#include "ui/common/FlashingTextItem.h"

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

namespace Quillo::UI::Gameplay {

void FlashingTextItem::Awake() {
    _text = GetComponent<Engine::Ui::Text>();
    Engine::RequireRef(*this, _text, "text");
    Reset();
}

void FlashingTextItem::Flash() {
    ++_flashCount;
    _alpha = _settings.color.w;
    _isFlashing = true;
    ApplyColor();
}

void FlashingTextItem::ApplyColor() const {
    if (auto* text = _text.Get()) text->SetColor(CurrentColor());
}

void FlashingTextItem::Update() {
    if (!_isFlashing) return;
    if (_alpha <= 0.0f) {
        _alpha = 0.0f;
        _isFlashing = false;
        return;
    }
    // At a step of 0.1 an alpha of 1 takes ten seconds to fade.
    _alpha -= _settings.fadingStep * GetScene().GetTime().DeltaTime();
    if (_alpha < 0.0f) _alpha = 0.0f;
    ApplyColor();
}

void FlashingTextItem::Reset() {
    _isFlashing = false;
    _alpha = 0.0f;
    ApplyColor();
}

}  // namespace Quillo::UI::Gameplay
