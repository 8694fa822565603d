/*
 * Counts down by the scene's frame time and passes the remaining share to the image as its fill
 * amount. It keeps running past zero until StopTimer is called.
 */
#include "ui/common/CircleTimerItem.h"

#include "engine/Scene.h"
#include "engine/ui/Image.h"

namespace Quillo::UI::Common {

void CircleTimerItem::Awake() { _circle = GetComponent<Engine::Ui::Image>(); }

void CircleTimerItem::StartTimer(float seconds) {
    _seconds = _remainingSeconds = seconds;
    _isWorked = true;
}

void CircleTimerItem::StopTimer() {
    _isWorked = false;
    SetFill(1.0f);
}

void CircleTimerItem::Update() {
    if (!_isWorked) return;
    _remainingSeconds -= GetScene().GetTime().DeltaTime();
    // With 8 seconds set and 2 left the fill is 0.25; a zero duration gives 0.
    SetFill(_seconds > 0.0f ? _remainingSeconds / _seconds : 0.0f);
    if (_remainingSeconds <= 0.0f) {
        OnTimerEnd.Raise();
        SetFill(1.0f);
    }
}

void CircleTimerItem::SetFill(float amount) const {
    if (auto* circle = _circle.Get()) circle->SetFillAmount(amount);
}

}  // namespace Quillo::UI::Common
