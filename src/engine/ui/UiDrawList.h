// What the UI of one frame asks the renderer to draw: textured, coloured triangles in window pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Texture.h"

namespace Quillo::Engine::Ui {

// Window pixels, origin at the top left, y down; uv in 0..1 of the texture; colour is straight RGBA.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// A run of triangles with one texture (none: plain colour) and one clip rectangle (window pixels).
// For an alpha-only texture (a font atlas or a mask) the renderer multiplies colour by its red channel.
struct UiDrawCommand {
    std::shared_ptr<const Texture> texture;
    bool alphaTexture = false;
    glm::vec4 clip{0.0f, 0.0f, 0.0f, 0.0f};  // x, y, width, height; zero size means no clipping
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Drawn in order, back to front, with alpha blending and no depth test.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace Quillo::Engine::Ui
