/*
 * Counts down by the scene's frame time and passes the remaining share to a bar as a percentage.
 * Reaching zero does not end the run: only StopTimer does.
 */
#include "ui/common/BarTimerItem.h"

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "ui/BarItem.h"

namespace Quillo::UI::Common {

BarTimerItem::BarTimerItem(BarItem* barItem) : _barItem(barItem) {}

void BarTimerItem::Awake() { Engine::RequireRef(*this, _barItem, "barItem"); }

void BarTimerItem::StartTimer(float seconds) {
    _seconds = _remainingSeconds = seconds;
    _isWorked = true;
}

void BarTimerItem::StopTimer() {
    _isWorked = false;
    SetFill(100.0f);
}

void BarTimerItem::Update() {
    if (!_isWorked) return;
    _remainingSeconds -= GetScene().GetTime().DeltaTime();
    // With 10 seconds set and 2.5 left the bar gets 25; a duration of zero skips the division.
    SetFill(_seconds > 0.0f ? _remainingSeconds / _seconds * 100.0f : 0.0f);
    if (_remainingSeconds <= 0.0f) {
        OnTimerEnd.Raise();
        SetFill(100.0f);
    }
}

void BarTimerItem::SetFill(float percent) const {
    if (auto* bar = _barItem.Get()) bar->SetFillZone(percent);
}

}  // namespace Quillo::UI::Common
