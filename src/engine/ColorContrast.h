// Colour contrast as accessibility guidelines measure it, and the colour-blind-safe hole outline built on it.
#pragma once

#include <glm/glm.hpp>

namespace Quillo::Engine::ColorContrast {

// The relative luminance of an sRGB colour (0 black to 1 white).
float RelativeLuminance(const glm::vec3& color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float Ratio(const glm::vec3& a, const glm::vec3& b);

// The hole's double line: a black and a white line side by side, so every colour has one line of at least
// 4.5 : 1 beside it. The line that contrasts better with both skin colours runs along the wall, the other
// along the hole.
struct HoleOutline {
    glm::vec3 wallSide{0.0f};
    glm::vec3 holeSide{1.0f};
};
HoleOutline HoleOutlineFor(const glm::vec3& skin1, const glm::vec3& skin2);
// The contrast the outline shows against a colour: its better line's.
float OutlineContrast(const HoleOutline& outline, const glm::vec3& color);

}  // namespace Quillo::Engine::ColorContrast
