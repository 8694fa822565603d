/*
 * Fills the background with a triangle uploaded once and redrawn on each call; depth writes and
 * culling are still off when the draw returns.
 */
#include "render/passes/SkyPass.h"

#include "render/FrameState.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

SkyPass::SkyPass(const GlFunctions& gl, bool gles)
    : _gl(gl), _program(gl, gles, ShaderSources::SkyVertex, ShaderSources::SkyFragment) {
    // One triangle that covers the screen at the far plane.
    const float sky[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    // Reaching out to 3 puts the long edge through (1, 1), so the whole square from -1 to 1 is
    // covered with no diagonal seam inside it.
    _gl.GenVertexArrays(1, &_vao);
    _gl.GenBuffers(1, &_buffer);
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffer);
    _gl.BufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
}

SkyPass::~SkyPass() {
    _gl.DeleteBuffers(1, &_buffer);
    _gl.DeleteVertexArrays(1, &_vao);
}

int SkyPass::Draw(const FrameState& frame) {
    frame.ApplyWorld(_program);
    _gl.DepthMask(GL_FALSE);
    _gl.Disable(GL_CULL_FACE);
    _gl.BindVertexArray(_vao);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    return 1;
}

}  // namespace Quillo::Render
