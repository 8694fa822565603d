// The wall skins' patterns, made on the CPU: one channel that mixes a skin's two colours, tileable.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Texture.h"

namespace Quillo::Engine {

class SkinPatterns {
public:
    static constexpr int DefaultSize = 128;

    // The pattern of the skin named ("Bricks") for one part: "panel", or a frame shape ("Rectangle", "Rhombus",
    // "Circle"), each frame shape a variant of the panel's pattern. An unknown skin gets Default's pattern.
    // 0 is the skin's first colour, 255 its second.
    static std::shared_ptr<Texture> Make(std::string_view skin, std::string_view part, int size = DefaultSize);
    // One sample of the same pattern at (u, v) in [0, 1), period 1 in both: the value Make stores.
    static float Sample(std::string_view skin, std::string_view part, float u, float v);
};

}  // namespace Quillo::Engine
