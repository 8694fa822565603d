// The sky pass: one screen-covering triangle at the far plane, filling what the geometry left.
#pragma once

#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Render {

struct FrameState;

class SkyPass {
public:
    SkyPass(const GlFunctions& gl, bool gles);
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    // Draws behind the depth test and leaves depth writes off; returns the number of draws.
    int Draw(const FrameState& frame);

private:
    const GlFunctions& _gl;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _buffer = 0;
};

}  // namespace Quillo::Render
