// A texture image made procedurally (pixels in memory), shared between materials and UI graphics.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillo::Engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    // 4: RGBA bytes; 1: one byte a pixel (a mask, a distance field or a font atlas), in the same vector; 2: grey
    // and alpha, on the GPU only (the form pictures' atlas, drawn white).
    int channels = 4;
    std::vector<std::uint8_t> rgba;
    // Raised whenever the pixels change after first use, so the renderer uploads them again.
    std::uint64_t version = 0;
    // False for pixels nobody reads back (a glyph atlas): the renderer frees them once uploaded.
    bool keepPixels = true;
    // A picture kept in a shared atlas: its pixels are the atlas's within region (u0, v0, u1, v1; v from the top
    // row), and it has none of its own.
    std::shared_ptr<const Texture> atlas;
    std::array<float, 4> region{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Quillo::Engine
