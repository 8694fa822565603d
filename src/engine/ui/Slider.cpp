/*
 * Maps between a whole value, a pointer position along the slider's rectangle and the width of a
 * fill. Presses, drags and key steps all lead to SetValue, which clamps, redraws the fill and
 * raises the event. The value stays within the settings' range from construction on.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Quillo::Engine::Ui {

Slider::Slider(Settings settings) : _settings(std::move(settings)) {
    // std::clamp needs its lower bound to be no greater than its upper one, so reversed limits are
    // swapped before any value is set.
    if (_settings.maxValue < _settings.minValue) std::swap(_settings.minValue, _settings.maxValue);
    _value = _settings.minValue;
}

void Slider::Awake() { ShowFill(); }

void Slider::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so asking for 120 when the value is already at a maximum of 100
    // raises nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(int value) {
    _value = std::clamp(value, _settings.minValue, _settings.maxValue);
    ShowFill();
}

void Slider::Step(int steps) {
    // Negative steps move down. A step past an end stops there: 95 plus two steps of 5 in a range
    // up to 100 gives 100.
    if (IsInteractable()) SetValue(_value + steps * _settings.step);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    // The base call records the press and sets the tint; the value then jumps to the pressed point
    // without waiting for a drag.
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromCanvasPoint(data.canvasPosition.x);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromCanvasPoint(data.canvasPosition.x);
}

void Slider::SetFromCanvasPoint(float canvasX) {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const UiRect area = rect->CanvasRect();
    if (area.Width() <= 0.0f) return;
    // A pointer dragged beyond either end holds the value at that end.
    const float share = std::clamp((canvasX - area.min.x) / area.Width(), 0.0f, 1.0f);
    const float range = static_cast<float>(_settings.maxValue - _settings.minValue);
    // Rounds to the nearest whole value, not to a multiple of step: on a slider from x 100 to 300
    // with range 0 to 100, x 175 is a share of 0.375, or 37.5, which becomes 38.
    SetValue(_settings.minValue + static_cast<int>(std::lround(share * range)));
}

void Slider::ShowFill() const {
    auto* fill = _settings.fill.Get();
    if (!fill) return;
    const int range = _settings.maxValue - _settings.minValue;
    // A range with a single value would divide by zero, so it shows as full.
    const float share = range > 0 ? static_cast<float>(_value - _settings.minValue) / static_cast<float>(range) : 1.0f;
    // Only the anchors change, so a value of 25 in 0 to 100 ends the fill's span at a quarter of
    // its parent's width; the fill's own offsets still apply on top.
    fill->SetAnchors({0.0f, 0.0f}, {share, 1.0f});
}

}  // namespace Quillo::Engine::Ui
