/*
 * Turns sRGB channels into linear light, weighs them into a luminance, and compares luminances as
 * ratios to order the outline's two lines.
 */
#include "engine/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Engine::ColorContrast {

namespace {
float Linear(float channel) {
    // The weights in RelativeLuminance add up to 1, so clamped channels keep it from 0 to 1.
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float RelativeLuminance(const glm::vec3& color) {
    return 0.2126f * Linear(color.x) + 0.7152f * Linear(color.y) + 0.0722f * Linear(color.z);
}

float Ratio(const glm::vec3& a, const glm::vec3& b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

HoleOutline HoleOutlineFor(const glm::vec3& skin1, const glm::vec3& skin2) {
    const glm::vec3 black(0.0f);
    const glm::vec3 white(1.0f);
    // Each line is judged by its worse skin. For a black and a white skin both minimums are 1, and
    // the tie puts black on the wall side.
    const float againstBlack = std::min(Ratio(skin1, black), Ratio(skin2, black));
    const float againstWhite = std::min(Ratio(skin1, white), Ratio(skin2, white));
    return againstBlack >= againstWhite ? HoleOutline{black, white} : HoleOutline{white, black};
}

float OutlineContrast(const HoleOutline& outline, const glm::vec3& color) {
    return std::max(Ratio(outline.wallSide, color), Ratio(outline.holeSide, color));
}

}  // namespace Quillo::Engine::ColorContrast
