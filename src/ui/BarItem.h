// A horizontal fill bar driven by a percentage: 0 empty, 100 full, other values applied as they are.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Ui {
class RectTransform;
}

namespace Quillo::UI {

class BarItem : public Engine::Component {
public:
    BarItem() = default;
    // fillContainer: the frame inside which the fill runs; fill: the fill, whose right edge moves.
    BarItem(Engine::Ui::RectTransform* fillContainer, Engine::Ui::RectTransform* fill);

    // Pulls the fill's right edge in by the unfilled share of the container's inner width.
    void SetFillZone(float fillPercent);
    // The percentage set last (100 until the first call).
    float FillPercent() const { return _fillPercent; }
    // The bar's own rectangle (looked up when not yet taken).
    Engine::Ui::RectTransform* Rect();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Ui::RectTransform> _fillContainer;
    Engine::Ref<Engine::Ui::RectTransform> _fill;
    Engine::Ref<Engine::Ui::RectTransform> _rect;
    float _fillPercent = 100.0f;
};

}  // namespace Quillo::UI
