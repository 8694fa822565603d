// Pictures of the forms for the screens: a form's figure mesh drawn lit on a transparent background.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "forms/InternalFormModel.h"
#include "forms/InternalForms.h"
#include "render/FormMeshes.h"
#include "render/Framebuffer.h"
#include "render/GlFunctions.h"
#include "render/MeshData.h"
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
    std::shared_ptr<Engine::Texture> Draw(const MeshData& mesh, const glm::vec4& color, bool turned,
                                          const std::string& name);
    // The same into an existing texture, whose version is raised so the renderer uploads it again.
    void DrawInto(Engine::Texture& texture, const MeshData& mesh, const glm::vec4& color, bool turned);
    // Gives each record its form's pictures: the front view as its icon, the turned one as its 3D icon. Drawn
    // white, for the screens to tint with the palette. Records of forms without a mesh keep none.
    void PaintForms(const FormMeshes& meshes, const std::vector<Forms::InternalFormModel*>& records);
    // The same, spread over frames: every record gets its (still transparent) pictures at once, and
    // PaintPending draws them a few at a time, so the window shows its first frame without waiting for all.
    void PrepareForms(const FormMeshes& meshes, const std::vector<Forms::InternalFormModel*>& records);
    // Draws up to count of the prepared pictures; returns how many are still to draw.
    std::size_t PaintPending(std::size_t count);

private:
    struct Pending {
        const MeshData* mesh;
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
