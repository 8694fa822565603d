/*
 * Times each drag from its start to its end and raises swipe events for one that is quick, long
 * and straight enough. The event system's calls pass through to BeginDrag and EndDrag, which share
 * the start time and switch the zone's controls off and on again around the drag.
 */
#include "ui/common/SwipeHandler.h"

#include <utility>

#include "engine/ui/PointerEventData.h"

namespace Quillo::UI::Common {

SwipeHandler::SwipeHandler(Settings settings) : _settings(std::move(settings)) {
    // BeginDrag and EndDrag call the clock unchecked, and calling an empty std::function throws.
    if (!_settings.clock) _settings.clock = [] { return std::chrono::steady_clock::now(); };
}

void SwipeHandler::OnBeginDrag(const Engine::Ui::PointerEventData&) { BeginDrag(); }

void SwipeHandler::OnEndDrag(const Engine::Ui::PointerEventData& data) {
    EndDrag(data.canvasPressPosition, data.canvasPosition);
}

void SwipeHandler::BeginDrag() {
    _dragStartTime = _settings.clock();
    SetButtonsEnabled(false);
}

void SwipeHandler::EndDrag(glm::vec2 pressPosition, glm::vec2 position) {
    const std::chrono::duration<float, std::milli> elapsed = _settings.clock() - _dragStartTime;
    const glm::vec2 delta = position - pressPosition;
    // A drag that ends where it began has no direction: normalizing a zero vector divides by zero.
    if (elapsed.count() <= _settings.maxSwipeTimeInMilliseconds && glm::length(delta) > 0.0f) {
        const glm::vec2 direction = glm::normalize(delta);
        // The axes are tested apart, so a diagonal can raise two events: with the defaults, (300,
        // 250) has direction (0.77, 0.64) and counts as both up and right.
        if (direction.y > _settings.swipeThreshold && delta.y > _settings.minDelta) OnSwipeUp.Raise();
        if (direction.y < -_settings.swipeThreshold && delta.y < -_settings.minDelta) OnSwipeDown.Raise();
        if (direction.x > _settings.swipeThreshold && delta.x > _settings.minDelta) OnSwipeRight.Raise();
        if (direction.x < -_settings.swipeThreshold && delta.x < -_settings.minDelta) OnSwipeLeft.Raise();
    }
    SetButtonsEnabled(true);
}

void SwipeHandler::SetButtonsEnabled(bool enabled) const {
    for (const auto& button : _settings.buttonsInHandlerZone)
        if (auto* component = button.Get()) component->SetEnabled(enabled);
}

}  // namespace Quillo::UI::Common
