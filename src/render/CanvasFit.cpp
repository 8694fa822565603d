/*
 * Turns a CSS size into a pixel size, limiting the ratio first and the longer side second.
 */
#include "render/CanvasFit.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Render {

glm::ivec2 CanvasFit::Drawable(double cssWidth, double cssHeight, double pixelRatio) {
    const double width = std::isfinite(cssWidth) ? std::max(1.0, cssWidth) : 1.0;
    const double height = std::isfinite(cssHeight) ? std::max(1.0, cssHeight) : 1.0;
    double ratio = std::isfinite(pixelRatio) ? std::clamp(pixelRatio, 1.0, MaxPixelRatio) : 1.0;
    const double longSide = std::max(width, height) * ratio;
    // Lowering the ratio shrinks both sides alike: 1280 x 720 at ratio 3 is cut to 2, then to 1.5,
    // giving 1920 x 1080.
    if (longSide > MaxLongSide) ratio *= MaxLongSide / longSide;
    return {std::max(1, static_cast<int>(std::lround(width * ratio))),
            std::max(1, static_cast<int>(std::lround(height * ratio)))};
}

}  // namespace Quillo::Render
