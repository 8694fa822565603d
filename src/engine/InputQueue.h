// The scene's queue of platform input for one frame, drained by the UI event system in the input phase.
#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/InputEvent.h"

namespace Quillo::Engine {

class InputQueue {
public:
    void Push(InputEvent event) { _events.push_back(std::move(event)); }
    // Hands over everything queued so far, oldest first, and empties the queue.
    std::vector<InputEvent> Drain() { return std::exchange(_events, {}); }
    bool Empty() const { return _events.empty(); }
    // What is queued so far, oldest first, left in the queue (a replay records it before the frame takes it).
    const std::vector<InputEvent>& Pending() const { return _events; }

    // The drawable size in pixels; headless it stays at the portrait reference size.
    glm::vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(glm::vec2 size) { _screenSize = size; }

private:
    std::vector<InputEvent> _events;
    glm::vec2 _screenSize{1080.0f, 1920.0f};
};

}  // namespace Quillo::Engine
