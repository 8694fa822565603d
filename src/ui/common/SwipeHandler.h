// Turns a short, long-enough drag over a screen area into up, down, right and left swipe events.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace Quillo::UI::Common {

class SwipeHandler : public Engine::Component,
                     public Engine::Ui::IBeginDragHandler,
                     public Engine::Ui::IDragHandler,
                     public Engine::Ui::IEndDragHandler {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    struct Settings {
        // Minimum component of the unit swipe direction.
        float swipeThreshold = 0.5f;
        // Minimum travel along the axis, in screen pixels.
        float minDelta = 200.0f;
        // Longest drag that counts as a swipe.
        float maxSwipeTimeInMilliseconds = 500.0f;
        // Controls switched off while a drag is under way.
        std::vector<Engine::Ref<Engine::Component>> buttonsInHandlerZone;
        // The wall clock; the steady clock when none.
        Clock clock;
    };
    SwipeHandler() : SwipeHandler(Settings{}) {}
    explicit SwipeHandler(Settings settings);

    // Positions in screen pixels with y up: the press position and, at the end, the pointer's.
    void BeginDrag();
    void EndDrag(glm::vec2 pressPosition, glm::vec2 position);

    // The event system's drags over the zone, read in canvas units (y up) so a swipe is the same at any size.
    void OnBeginDrag(const Engine::Ui::PointerEventData& data) override;
    void OnDrag(const Engine::Ui::PointerEventData&) override {}
    void OnEndDrag(const Engine::Ui::PointerEventData& data) override;

    Engine::Event<> OnSwipeUp;
    Engine::Event<> OnSwipeDown;
    Engine::Event<> OnSwipeRight;
    Engine::Event<> OnSwipeLeft;

private:
    void SetButtonsEnabled(bool enabled) const;

    Settings _settings;
    std::chrono::steady_clock::time_point _dragStartTime;
};

}  // namespace Quillo::UI::Common
