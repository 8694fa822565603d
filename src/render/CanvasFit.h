// The page canvas's size in device pixels: its CSS size at the device's pixel ratio, capped for weak devices.
#pragma once

#include <glm/glm.hpp>

namespace Quillo::Render {

class CanvasFit {
public:
    // Device pixels per CSS pixel at most, and the longer side of the drawable at most: a weak phone keeps its
    // frame rate, a sharp one still looks sharp.
    static constexpr double MaxPixelRatio = 2.0;
    static constexpr int MaxLongSide = 1920;

    // At least 1 x 1; a ratio below 1 (or none) counts as 1; the shape is kept when a cap applies.
    static glm::ivec2 Drawable(double cssWidth, double cssHeight, double pixelRatio);
};

}  // namespace Quillo::Render
