// Draws a frame's UI draw list on top of the world in one batched pass: window pixels, textures, clipping.
#pragma once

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
    const GlFunctions& _gl;
    TextureCache& _textures;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
};

}  // namespace Quillo::Render
