// Draws a frame's UI draw list on top of the world in one batched pass: window pixels, textures, clipping.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/UiDrawList.h"
#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"
#include "render/TextureCache.h"

namespace Quillo::Render {

class UiRenderer {
public:
    UiRenderer(const GlFunctions& gl, bool gles, TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The list's pixels are those of a target of this size (the drawable); returns the draw calls made.
    int Render(const Engine::Ui::UiDrawList& list, int width, int height);

private:
    // The vertices to upload: the list's own, or their copy with atlas regions' UVs in atlas space.
    const std::vector<Engine::Ui::UiVertex>& MapAtlasRegions(const Engine::Ui::UiDrawList& list);

    // Makes current the program for one kind of command (0 plain colour, 1 RGBA texture, 2 alpha texture), built
    // on first use: one program per kind leaves the fragment stage without a branch.
    void UseProgram(int mode, int width, int height);
    // Draws the command's triangles [first, first + count) in runs: those whose three corners are opaque overwrite
    // the target without blending, which a software rasterizer does at a fraction of a blend's cost.
    int DrawPlainRuns(const Engine::Ui::UiDrawList& list, std::uint32_t first, std::uint32_t count);
    // Turns blending on or off, unless it already is.
    void SetBlending(bool on);
    void DrawRange(std::uint32_t first, std::uint32_t count);

    const GlFunctions& _gl;
    const bool _gles;
    TextureCache& _textures;
    std::array<std::optional<ShaderProgram>, 4> _programs;
    std::optional<bool> _blending;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
    // The list's vertices with atlas regions' UVs mapped into their atlas, when the list draws one.
    std::vector<Engine::Ui::UiVertex> _mapped;
};

}  // namespace Quillo::Render
