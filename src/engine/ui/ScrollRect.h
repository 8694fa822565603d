// A scroll view: moves its content inside a viewport by dragging and the wheel, clamped at the content's ends,
// and clips the content to the viewport.
#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"

namespace Quillo::Engine::Ui {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    using UiRoleClass = ScrollRect;
    static constexpr UiRole Role = UiRole::ScrollRect;
    ScrollRect() : Component(Role) {}
    // Raised with the normalised position whenever the content moves.
    Event<glm::vec2> OnValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The clipping window; none: this object's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    // Canvas units moved per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // 0 at the left (bottom) end of the content, 1 at the right (top) end. A position set now is applied at the
    // canvas's next layout, once the content has its size, and reads back as set until then.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { _pending[0] = value; }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { _pending[1] = value; }

    // The viewport's canvas rectangle.
    UiRect ViewRect() const;
    // Moves the content the least that brings a canvas rectangle of it into the view (its start when it is
    // larger than the view), on the scrolling axes and within the content's ends.
    void ScrollIntoView(const UiRect& target);
    // Applies pending positions and keeps the content within its ends; the canvas calls it after its layout.
    void ApplyLayout();

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

private:
    float NormalizedPosition(int axis) const;
    void SetNormalizedNow(int axis, float value);
    // Moves the content by canvas units on the scrolling axes, then clamps.
    void MoveContent(glm::vec2 canvasDelta);
    void Clamp();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    float _scrollSensitivity = 60.0f;
    std::array<std::optional<float>, 2> _pending;
    bool _dragging = false;
};

}  // namespace Quillo::Engine::Ui
