/*
 * Shows a percentage by moving the right edge of the fill, measured from the bar's own width.
 */
#include "ui/BarItem.h"

#include "engine/RequiredRef.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::UI {

BarItem::BarItem(Engine::Ui::RectTransform* fillContainer, Engine::Ui::RectTransform* fill)
    : _fillContainer(fillContainer), _fill(fill) {}

void BarItem::Awake() {
    Engine::RequireRef(*this, _fillContainer, "fillContainer");
    Engine::RequireRef(*this, _fill, "fill");
    Rect();
}

Engine::Ui::RectTransform* BarItem::Rect() {
    if (!_rect) _rect = GetComponent<Engine::Ui::RectTransform>();
    return _rect.Get();
}

void BarItem::SetFillZone(float fillPercent) {
    _fillPercent = fillPercent;
    auto* container = _fillContainer.Get();
    auto* fill = _fill.Get();
    const auto* rect = Rect();
    // The percentage is already stored here, so FillPercent reports it even when nothing can be
    // drawn.
    if (!container || !fill || !rect) return;
    const float width = rect->SizeDelta().x;
    const float inset = container->OffsetMin().x;
    const float inner = width - 2.0f * inset;
    // With width 400, inset 10 and 25 percent, inner is 380, 95 of it stays filled and the offset
    // is -285.
    fill->SetOffsetMax({-(inner - inner / 100.0f * fillPercent), fill->OffsetMax().y});
}

}  // namespace Quillo::UI
