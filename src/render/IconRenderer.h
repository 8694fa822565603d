// Pictures for the screens: a named mesh (a form's figure) drawn lit on a transparent background.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "engine/mesh/IconTarget.h"
#include "engine/mesh/MeshCatalogue.h"
#include "engine/mesh/MeshData.h"
#include "render/Framebuffer.h"
#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Render {

class IconRenderer {
public:
    static constexpr int Size = 192;
    // Drawn at this many times the size, then averaged down, for smooth edges.
    static constexpr int Supersample = 2;

    IconRenderer(const GlFunctions& gl, bool gles);

    // The mesh seen from the front (the shape of its hole) or, turned, a little from above and the side.
    // RGBA with straight alpha; the figure in the colour, the background fully transparent. The bound
    // framebuffer and viewport are left to the caller to set again.
    std::shared_ptr<Engine::Texture> Draw(const Engine::MeshData& mesh, const glm::vec4& color, bool turned,
                                          const std::string& name);
    // The same into an existing texture, whose version is raised so the renderer uploads it again.
    void DrawInto(Engine::Texture& texture, const Engine::MeshData& mesh, const glm::vec4& color, bool turned);
    // Paints each target's mesh from the catalogue into its texture, in order. Drawn white, for the screens to
    // tint with the palette. Targets whose mesh the catalogue lacks, or which has no triangles, are left as
    // they are.
    void Paint(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets);
    // The same, spread over frames: every target's texture is made a transparent picture at once, and
    // PaintPending draws them a few at a time, so the window shows its first frame without waiting for all.
    // The catalogue's meshes must stay until the last is drawn.
    void Prepare(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets);
    // Draws up to count of the prepared pictures; returns how many are still to draw.
    std::size_t PaintPending(std::size_t count);

private:
    struct Pending {
        const Engine::MeshData* mesh;
        std::shared_ptr<Engine::Texture> texture;
        bool turned;
    };

    const GlFunctions& _gl;
    std::vector<Pending> _pending;
    std::size_t _nextPending = 0;
    ShaderProgram _program;
    Framebuffer _target;
};

}  // namespace Quillo::Render
