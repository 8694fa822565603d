// The rectangle of a UI object: anchors in its parent's rectangle, a pivot, a position and a size setting.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/UiRect.h"

namespace Quillo::Engine::Ui {

// Canvas units, y up. The anchors are fractions of the parent's rectangle; the size setting (sizeDelta) is the
// size beyond the anchors' span; the anchored position is the pivot's offset from the anchors' reference point.
class RectTransform : public Component {
public:
    using UiRoleClass = RectTransform;
    static constexpr UiRole Role = UiRole::RectTransform;

    RectTransform() : Component(Role) {}
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 value) { _anchorMin = value; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 value) { _anchorMax = value; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value) { _pivot = value; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { _anchoredPosition = value; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value) { _sizeDelta = value; }

    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's from the
    // upper-right anchor. Setting one moves that corner only; the opposite corner stays.
    glm::vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMax(glm::vec2 value);

    // Stretches to the whole parent with no inset (anchors 0 and 1, offsets 0).
    void StretchToParent();

    // The rectangle in its own space, the pivot at the origin (so min = -pivot * size).
    UiRect LocalRect() const;
    glm::vec2 Size() const { return LocalRect().Size(); }
    // Where the pivot sits in the parent's own space, given the parent's local rectangle.
    glm::vec2 PivotInParent(const UiRect& parentRect) const;
    glm::vec2 SizeIn(glm::vec2 parentSize) const { return (_anchorMax - _anchorMin) * parentSize + _sizeDelta; }

    // From this object's space to the canvas (computed up the parents on demand), and its canvas rectangle.
    UiMap LocalToCanvas() const;
    UiRect CanvasRect() const { return LocalToCanvas().Apply(LocalRect()); }

    // The nearest RectTransform on an ancestor, or none at the top of a UI tree.
    RectTransform* ParentRect() const;

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
};

}  // namespace Quillo::Engine::Ui
