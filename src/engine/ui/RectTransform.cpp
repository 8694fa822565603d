/*
 * Turns anchors, pivot, position and size setting into rectangles, in the object's own space and
 * on the canvas. Nothing is cached: sizes and maps are worked out by recursion through the parent
 * rectangles at each call, so a change to an ancestor shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"

namespace Quillo::Engine::Ui {

// The size takes up the whole shift and the pivot moves by its share, which holds the upper-right
// corner still. With size 100, pivot 0.5 and position 0, moving the lower offset from -50 to -30
// gives size 80 and position 10, and the upper offset stays 50.
void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += shift * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 shift = value - OffsetMax();
    _sizeDelta += shift;
    _anchoredPosition += shift * _pivot;
}

void RectTransform::StretchToParent() {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    _anchoredPosition = glm::vec2(0.0f);
    _sizeDelta = glm::vec2(0.0f);
}

RectTransform* RectTransform::ParentRect() const {
    // Ancestors without a RectTransform are passed over, so plain grouping objects may sit between
    // two rectangles.
    for (GameObject* object = GetGameObject().Parent(); object; object = object->Parent())
        if (auto* rect = object->GetComponent<RectTransform>()) return rect;
    return nullptr;
}

UiRect RectTransform::LocalRect() const {
    const RectTransform* parent = ParentRect();
    // Without a parent rectangle the anchors span nothing, and the size is the size setting alone.
    const glm::vec2 size = SizeIn(parent ? parent->Size() : glm::vec2(0.0f));
    const glm::vec2 min = -_pivot * size;
    return {min, min + size};
}

glm::vec2 RectTransform::PivotInParent(const UiRect& parentRect) const {
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 anchorLow = parentRect.min + _anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentRect.min + _anchorMax * parentSize;
    // The reference point lies between the anchors at the pivot's fraction: anchors at 0 and 200
    // with pivot 0.25 give 50, to which the anchored position is added.
    return anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition;
}

UiMap RectTransform::LocalToCanvas() const {
    const glm::vec2 scale(GetTransform().LocalScale());
    const RectTransform* parent = ParentRect();
    if (!parent) return {PivotInParent(UiRect{}), scale};
    const UiMap parentMap = parent->LocalToCanvas();
    // The pivot goes through the parent's map alone, so this object's own scale resizes it around
    // its pivot without moving the pivot.
    return {parentMap.Apply(PivotInParent(parent->LocalRect())), parentMap.scale * scale};
}

}  // namespace Quillo::Engine::Ui
