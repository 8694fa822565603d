// The platform's input, as the window (or a headless driver) hands it to the engine.
#pragma once

#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace Quillo::Engine {

enum class PointerPhase { Down, Move, Up, Wheel, Cancel };

// A mouse button or a touch. Positions are in window pixels, origin at the top left, y down.
struct PointerEvent {
    int pointerId = 0;  // the mouse is 0; touches count from 1
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};  // scroll amount for Wheel, positive is up/right
};

// A key by its portable name: "0".."9", "a".."z", "space", "return", "escape", "backspace", "delete",
// "left", "right", "up", "down", "home", "end", "tab", "f1".."f12".
struct KeyEvent {
    std::string key;
    bool down = true;
    bool repeat = false;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// Typed text (UTF-8), separate from keys so that keyboard layouts and input methods work.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

}  // namespace Quillo::Engine
