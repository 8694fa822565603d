// What a widget learns of one pointer event: where the pointer is and was pressed, in window and canvas units.
#pragma once

#include <glm/glm.hpp>

namespace Quillo::Engine::Ui {

class Canvas;

struct PointerEventData {
    int pointerId = 0;
    // Window pixels, origin at the top left, y down.
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
    // Canvas units of the canvas the pointer was pressed on (y up), so a swipe reads the same at any window size.
    glm::vec2 canvasPosition{0.0f};
    glm::vec2 canvasPressPosition{0.0f};
    glm::vec2 canvasDelta{0.0f};
    glm::vec2 wheel{0.0f};  // for scrolls: positive is up/right
    bool dragging = false;
    const Canvas* canvas = nullptr;
};

}  // namespace Quillo::Engine::Ui
