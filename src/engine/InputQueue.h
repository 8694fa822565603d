// The scene's queue of platform input for one frame, drained by the UI event system in the input phase.
#pragma once

#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/InputEvent.h"

namespace Quillo::Engine {

// What the player last pressed with: the screens show key hints only while a keyboard is in use.
enum class InputDevice { None, Keyboard, Pointer };

class InputQueue {
public:
    void Push(InputEvent event) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) _lastDevice = InputDevice::Keyboard;
        if (const auto* pointer = std::get_if<PointerEvent>(&event); pointer && pointer->phase == PointerPhase::Down)
            _lastDevice = InputDevice::Pointer;
        _events.push_back(std::move(event));
    }
    // A key press or a pointer's touch or click, whichever came last; a mouse merely moving changes nothing.
    InputDevice LastDevice() const { return _lastDevice; }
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
    InputDevice _lastDevice = InputDevice::None;
    glm::vec2 _screenSize{1080.0f, 1920.0f};
};

}  // namespace Quillo::Engine
