// Draws a frame's UI draw list on top of the world in one batched pass: window pixels, textures, clipping.
#pragma once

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

    const GlFunctions& _gl;
    TextureCache& _textures;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
    // The list's vertices with atlas regions' UVs mapped into their atlas, when the list draws one.
    std::vector<Engine::Ui::UiVertex> _mapped;
};

}  // namespace Quillo::Render
