/*
 * Copies the countdown's remaining time into a text each frame, and blanks the text when the
 * countdown is idle. Nothing is written while either reference is missing.
 */
#include "ui/common/TimerSecondsItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/RequiredRef.h"
#include "engine/ui/Text.h"
#include "ui/common/BarTimerItem.h"

namespace Quillo::UI::Common {

TimerSecondsItem::TimerSecondsItem(Settings settings) : _settings(std::move(settings)) {}

void TimerSecondsItem::Awake() {
    Engine::RequireRef(*this, _settings.timer, "timer");
    Engine::RequireRef(*this, _settings.text, "text");
}

// The small amount taken off before rounding up absorbs float error: 3.00005 seconds left reads
// "3", not "4".
void TimerSecondsItem::LateUpdate() {
    auto* text = _settings.text.Get();
    const auto* timer = _settings.timer.Get();
    if (!text || !timer) return;
    if (!timer->IsWorked()) {
        text->SetText("");
        return;
    }
    // Rounded up: "1" shows until the very end, "0" never stands.
    const int seconds = std::max(0, static_cast<int>(std::ceil(timer->RemainingSeconds() - 1e-4f)));
    text->SetText(std::to_string(seconds));
}

}  // namespace Quillo::UI::Common
