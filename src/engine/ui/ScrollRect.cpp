/*
 * Scrolls by changing the content's anchored position, after comparing the content's and the
 * viewport's rectangles in canvas units. Drags, the wheel and ScrollIntoView all go through
 * MoveContent, which clamps and then raises OnValueChanged. Normalised positions set from outside
 * wait in _pending until ApplyLayout, because they depend on the content's final size.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

UiRect ScrollRect::ViewRect() const {
    const RectTransform* viewport = Viewport();
    return viewport ? viewport->CanvasRect() : UiRect{};
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (_pending[static_cast<std::size_t>(axis)]) return *_pending[static_cast<std::size_t>(axis)];
    const RectTransform* content = Content();
    if (!content) return 0.0f;
    const UiRect view = ViewRect(), box = content->CanvasRect();
    const float room = box.Size()[axis] - view.Size()[axis];
    // With no room to scroll the division below has no meaning, so the answer is one of the two
    // ends.
    if (room <= 0.0f) return view.min[axis] > box.min[axis] ? 1.0f : 0.0f;
    // The hidden part before the view's lower edge as a share of all that can be hidden: content
    // of 500 in a view of 200 has room 300, so 150 hidden below reads 0.5.
    return (view.min[axis] - box.min[axis]) / room;
}

// The inverse of NormalizedPosition: puts the content's lower edge value * room below the view's.
// With room 300, value 1 puts it 300 below, which lines up the upper edges. The value is not
// limited here; ApplyLayout clamps afterwards.
void ScrollRect::SetNormalizedNow(int axis, float value) {
    RectTransform* content = Content();
    if (!content) return;
    const UiRect view = ViewRect(), box = content->CanvasRect();
    const float room = box.Size()[axis] - view.Size()[axis];
    const float target = view.min[axis] - value * room;
    glm::vec2 delta(0.0f);
    delta[axis] = target - box.min[axis];
    const RectTransform* parent = content->ParentRect();
    const glm::vec2 scale = parent ? parent->LocalToCanvas().scale : glm::vec2(1.0f);
    // The anchored position is in the parent's space while delta is in canvas units, so it is
    // divided by the parent's canvas scale. At scale 2, a move of 10 canvas units changes the
    // position by 5.
    content->SetAnchoredPosition(content->AnchoredPosition() + delta / scale);
}

void ScrollRect::ApplyLayout() {
    for (int axis = 0; axis < 2; ++axis) {
        auto& pending = _pending[static_cast<std::size_t>(axis)];
        if (!pending) continue;
        const float value = *pending;
        pending.reset();
        SetNormalizedNow(axis, value);
    }
    // Runs even with nothing pending, since a layout may have changed the size of the content or
    // the view.
    Clamp();
}

void ScrollRect::Clamp() {
    RectTransform* content = Content();
    if (!content) return;
    const UiRect view = ViewRect(), box = content->CanvasRect();
    glm::vec2 delta(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not scroll keeps whatever position it was given.
        if (!(axis == 0 ? _horizontal : _vertical)) continue;
        if (box.Size()[axis] <= view.Size()[axis]) {
            // Short content rests at the start: the left end, or the top.
            delta[axis] = axis == 0 ? view.min.x - box.min.x : view.max.y - box.max.y;
            continue;
        }
        // Closes a gap at either end. Content longer than the view cannot leave a gap at both, so
        // at most one of these two lines applies: a view from 0 to 200 over content from 20 to 520
        // gives -20.
        if (box.min[axis] > view.min[axis]) delta[axis] = view.min[axis] - box.min[axis];
        if (box.max[axis] < view.max[axis]) delta[axis] = view.max[axis] - box.max[axis];
    }
    if (delta == glm::vec2(0.0f)) return;
    const RectTransform* parent = content->ParentRect();
    const glm::vec2 scale = parent ? parent->LocalToCanvas().scale : glm::vec2(1.0f);
    content->SetAnchoredPosition(content->AnchoredPosition() + delta / scale);
}

void ScrollRect::MoveContent(glm::vec2 canvasDelta) {
    RectTransform* content = Content();
    if (!content) return;
    if (!_horizontal) canvasDelta.x = 0.0f;
    if (!_vertical) canvasDelta.y = 0.0f;
    if (canvasDelta == glm::vec2(0.0f)) return;
    // A real move overrides positions still waiting. Left in place, they would pull the content
    // back at the next layout and be reported below instead of the actual position.
    _pending = {};
    const RectTransform* parent = content->ParentRect();
    const glm::vec2 scale = parent ? parent->LocalToCanvas().scale : glm::vec2(1.0f);
    content->SetAnchoredPosition(content->AnchoredPosition() + canvasDelta / scale);
    // Clamping comes before the event, so listeners get the position the content really ended at.
    Clamp();
    OnValueChanged.Raise({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

// Each second test counts the shift already chosen, which lets the start win for a large target.
// In a view from 0 to 200, a target from 150 to 400 first gets -200, which would put its left edge
// at -50, so the shift becomes -150 and that edge lands on 0.
void ScrollRect::ScrollIntoView(const UiRect& target) {
    const UiRect view = ViewRect();
    glm::vec2 delta(0.0f);
    // Past the end first, then the start wins: the left edge, and the top (canvas y grows upwards).
    if (target.max.x > view.max.x) delta.x = view.max.x - target.max.x;
    if (target.min.x + delta.x < view.min.x) delta.x = view.min.x - target.min.x;
    if (target.min.y < view.min.y) delta.y = view.min.y - target.min.y;
    if (target.max.y + delta.y > view.max.y) delta.y = view.max.y - target.max.y;
    MoveContent(delta);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) { _dragging = true; }

// Uses the canvas delta, so the content keeps pace with the pointer at any canvas scale.
void ScrollRect::OnDrag(const PointerEventData& data) {
    if (_dragging) MoveContent(data.canvasDelta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

// With sensitivity 60, one step up moves the content 60 units down. In a view that only scrolls
// sideways the same step becomes wheel.x = -1 and moves the content 60 to the right, towards its
// left end.
void ScrollRect::OnScroll(const PointerEventData& data) {
    glm::vec2 wheel = data.wheel;
    // A plain wheel scrolls a view that only moves sideways.
    if (_horizontal && !_vertical && wheel.x == 0.0f) wheel.x = -wheel.y;
    // Wheel up shows what is above: the content moves down; wheel right moves the content left.
    MoveContent(glm::vec2(-wheel.x, -wheel.y) * _scrollSensitivity);
}

}  // namespace Quillo::Engine::Ui
