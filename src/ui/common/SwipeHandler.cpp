#include "ui/common/SwipeHandler.h"

#include <utility>

#include "engine/ui/PointerEventData.h"

namespace Quillo::UI::Common {

SwipeHandler::SwipeHandler(Settings settings)
    : _swipeThreshold(settings.swipeThreshold),
      _minDelta(settings.minDelta),
      _maxSwipeTimeInMilliseconds(settings.maxSwipeTimeInMilliseconds),
      _clock(settings.clock ? std::move(settings.clock) : Clock([] { return std::chrono::steady_clock::now(); })) {
    for (Engine::Component* button : settings.buttonsInHandlerZone) _buttonsInHandlerZone.emplace_back(button);
}

void SwipeHandler::OnBeginDrag(const Engine::Ui::PointerEventData&) { BeginDrag(); }

void SwipeHandler::OnEndDrag(const Engine::Ui::PointerEventData& data) {
    EndDrag(data.canvasPressPosition, data.canvasPosition);
}

void SwipeHandler::BeginDrag() {
    _dragStartTime = _clock();
    SetButtonsEnabled(false);
}

void SwipeHandler::EndDrag(glm::vec2 pressPosition, glm::vec2 position) {
    const std::chrono::duration<float, std::milli> elapsed = _clock() - _dragStartTime;
    const glm::vec2 delta = position - pressPosition;
    if (elapsed.count() <= _maxSwipeTimeInMilliseconds && glm::length(delta) > 0.0f) {
        const glm::vec2 direction = glm::normalize(delta);
        if (direction.y > _swipeThreshold && delta.y > _minDelta) OnSwipeUp.Raise();
        if (direction.y < -_swipeThreshold && delta.y < -_minDelta) OnSwipeDown.Raise();
        if (direction.x > _swipeThreshold && delta.x > _minDelta) OnSwipeRight.Raise();
        if (direction.x < -_swipeThreshold && delta.x < -_minDelta) OnSwipeLeft.Raise();
    }
    SetButtonsEnabled(true);
}

void SwipeHandler::SetButtonsEnabled(bool enabled) const {
    for (const auto& button : _buttonsInHandlerZone)
        if (auto* component = button.Get()) component->SetEnabled(enabled);
}

}  // namespace Quillo::UI::Common
