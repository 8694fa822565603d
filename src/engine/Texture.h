// A texture image made procedurally (pixels in memory), shared between materials and UI graphics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillo::Engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // 4: RGBA bytes; 1: one byte a pixel (a mask, a distance field or a font atlas), in the same vector.
    int channels = 4;
    std::vector<std::uint8_t> rgba;
    // Raised whenever the pixels change after first use, so the renderer uploads them again.
    std::uint64_t version = 0;
};

}  // namespace Quillo::Engine
