/*
 * Feeds recorded events into an input queue in the order they were recorded, turning canvas
 * positions back into window pixels. The queue's screen size is shared state: a size event changes
 * it, and the pointers after it are placed by the new size.
 */
#include "app/replay/ReplayPlayback.h"

#include "app/replay/CanvasPoints.h"

namespace Quillo::App::Replay {
namespace {

struct Pusher {
    Engine::InputQueue& input;
    void operator()(const Engine::KeyEvent& key) const { input.Push(key); }
    void operator()(const Engine::TextEvent& text) const { input.Push(text); }
    // Does nothing, but std::visit needs an overload for each alternative; Push handles the focus
    // itself.
    void operator()(const FocusLost&) const {}
    void operator()(const ScreenSize& size) const {
        input.SetScreenSize({static_cast<float>(size.width), static_cast<float>(size.height)});
    }
    void operator()(const CanvasPointer& pointer) const {
        Engine::PointerEvent event;
        event.pointerId = pointer.pointerId;
        event.phase = pointer.phase;
        // Reads the size at this moment, so the screen must be set before the first pointer is
        // pushed.
        event.position = CanvasPoints::ToWindow(pointer.position, input.ScreenSize());
        event.wheel = pointer.wheel;
        input.Push(event);
    }
};

}  // namespace

bool ReplayPlayback::Push(const ReplayFrame& frame, Engine::InputQueue& input) {
    bool focusLost = false;
    for (const auto& event : frame.events) {
        // Kept out of the queue and reported once, however many such events the frame holds.
        if (std::holds_alternative<FocusLost>(event))
            focusLost = true;
        else
            std::visit(Pusher{input}, event);
    }
    return focusLost;
}

void ReplayPlayback::Tap(glm::vec2 canvas, Engine::InputQueue& input) {
    Engine::PointerEvent event;
    event.position = CanvasPoints::ToWindow(canvas, input.ScreenSize());
    event.phase = Engine::PointerPhase::Down;
    input.Push(event);
    // Down and up share the position worked out above; only the phase changes between the two
    // pushes.
    event.phase = Engine::PointerPhase::Up;
    input.Push(event);
}

}  // namespace Quillo::App::Replay
