// Owns the mapping between window pixels and the canvas units replays and --press taps use.
#pragma once

#include <glm/glm.hpp>

namespace Quillo::App::Replay {

// Canvas units: origin at the canvas's top left, y down, the game's canvases' 1080 x 1920 reference layout
// scaled by the window's width and letterboxed in a window wider than the reference aspect, as the UI toolkit's
// canvas lays itself out by default (the game's canvases keep those defaults). At 1080 x 1920, the headless
// screen, a canvas point is its window pixel.
class CanvasPoints {
public:
    static glm::vec2 ToCanvas(glm::vec2 window, glm::vec2 screen);
    static glm::vec2 ToWindow(glm::vec2 canvas, glm::vec2 screen);

private:
    struct Fit {
        glm::vec2 offset{0.0f};
        float scale = 1.0f;
    };
    static Fit FitFor(glm::vec2 screen);
};

}  // namespace Quillo::App::Replay
