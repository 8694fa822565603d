// A horizontal slider: a whole value between a least and a most, set by pressing or dragging along its rectangle
// or stepped by keys, with a fill that shows the share of the range it stands at.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace Quillo::Engine::Ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    struct Settings {
        int minValue = 0;
        int maxValue = 100;
        int step = 5;  // what one key step moves
        // Stretched from the left edge to the value's share of the width; none: nothing shows the value.
        Ref<RectTransform> fill;
    };
    Slider() = default;
    explicit Slider(Settings settings);

    // Raised with the new value after every change by the player or SetValue.
    Event<int> OnValueChanged;

    int Value() const { return _value; }
    const Settings& GetSettings() const { return _settings; }
    // Clamped into the range.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Moves by steps times the step; nothing while not interactable.
    void Step(int steps);

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

protected:
    void Awake() override;

private:
    // The value under a canvas point, by its share of the slider's width.
    void SetFromCanvasPoint(float canvasX);
    void ShowFill() const;

    Settings _settings;
    int _value = 0;
};

}  // namespace Quillo::Engine::Ui
