/*
 * Maps points between window coordinates and a fixed canvas, both ways through one fit.
 */
#include "app/replay/CanvasPoints.h"

namespace Quillo::App::Replay {
namespace {
constexpr glm::vec2 Reference{1080.0f, 1920.0f};
}  // namespace

CanvasPoints::Fit CanvasPoints::FitFor(glm::vec2 screen) {
    // Keeps the divisions here and in ToCanvas off zero.
    screen = glm::max(screen, glm::vec2(1.0f));
    glm::vec2 area = screen;
    // Only wider screens get side margins: 1920x1080 gives width 607.5, offset 656.25, scale
    // 0.5625.
    if (screen.x / screen.y > Reference.x / Reference.y) area.x = screen.y * Reference.x / Reference.y;
    return {(screen - area) * 0.5f, area.x / Reference.x};
}

glm::vec2 CanvasPoints::ToCanvas(glm::vec2 window, glm::vec2 screen) {
    const Fit fit = FitFor(screen);
    return (window - fit.offset) / fit.scale;
}

glm::vec2 CanvasPoints::ToWindow(glm::vec2 canvas, glm::vec2 screen) {
    const Fit fit = FitFor(screen);
    return fit.offset + canvas * fit.scale;
}

}  // namespace Quillo::App::Replay
