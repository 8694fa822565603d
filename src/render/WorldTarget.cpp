#include "render/WorldTarget.h"

#include <algorithm>
#include <cmath>

#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {
// Desktop GL stores a texture given in this order as its window does, which lets a software rasterizer copy it up
// on its fast path; GLES 3.0 has RGBA only.
constexpr GLenum Bgra = 0x80E1;
}  // namespace

WorldTarget::WorldTarget(const GlFunctions& gl, bool gles)
    : _gl(gl), _gles(gles), _program(gl, gles, ShaderSources::UpscaleVertex, ShaderSources::UpscaleFragment) {
    // The quad's corners come from the vertex index, but a core profile still draws only with an array bound.
    _gl.GenVertexArrays(1, &_vao);
}

WorldTarget::~WorldTarget() {
    Release();
    _gl.DeleteVertexArrays(1, &_vao);
}

Viewport WorldTarget::SizeFor(int width, int height, float scale) {
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {0, 0, scaled(width), scaled(height)};
}

std::optional<Viewport> WorldTarget::Capacity() const {
    if (_framebuffer == 0) return std::nullopt;
    return Viewport{0, 0, _width, _height};
}

bool WorldTarget::Make(int width, int height) {
    Release();
    _gl.GenTextures(1, &_color);
    _gl.BindTexture(GL_TEXTURE_2D, _color);
    if (_gles)
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    else
        _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, Bgra, GL_UNSIGNED_BYTE, nullptr);
    _filter = 0;
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _gl.BindTexture(GL_TEXTURE_2D, 0);
    _gl.GenRenderbuffers(1, &_depth);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _depth);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    _gl.GenFramebuffers(1, &_framebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depth);
    if (_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        return false;
    }
    _width = width;
    _height = height;
    return true;
}

void WorldTarget::Release() {
    if (_framebuffer != 0) _gl.DeleteFramebuffers(1, &_framebuffer);
    if (_depth != 0) _gl.DeleteRenderbuffers(1, &_depth);
    if (_color != 0) _gl.DeleteTextures(1, &_color);
    _framebuffer = _depth = _color = 0;
    _width = _height = 0;
}

bool WorldTarget::Begin(const Viewport& world, const Viewport& capacity) {
    _gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &_window);
    if (_framebuffer == 0 || world.width > _width || world.height > _height) {
        const bool made = Make(std::max(world.width, capacity.width), std::max(world.height, capacity.height));
        if (!made) {
            _gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_window));
            return false;
        }
    }
    _world = world;
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

void WorldTarget::End(int width, int height) {
    _gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_window));
    _gl.Viewport(0, 0, width, height);
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_DEPTH_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    _gl.DepthMask(GL_FALSE);
    _program.Use();
    const glm::vec2 size(static_cast<float>(_width), static_cast<float>(_height));
    const glm::vec2 world(static_cast<float>(_world.width), static_cast<float>(_world.height));
    _gl.ActiveTexture(GL_TEXTURE0);
    _gl.BindTexture(GL_TEXTURE_2D, _color);
    const bool copy = _world.width == width && _world.height == height;
    const GLint filter = copy ? GL_NEAREST : GL_LINEAR;
    if (filter != _filter) {
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        _filter = filter;
    }
    if (copy) {
        // Pixel for texel.
        _program.Set("uUvOffset", glm::vec2(0.0f));
        _program.Set("uUvScale", world / size);
    } else {
        // The window's edges land on the centres of the world's edge texels (a stretch of one texel over the whole
        // width), so the linear filter never reaches the stale texels beyond the world's corner of the texture.
        _program.Set("uUvOffset", 0.5f / size);
        _program.Set("uUvScale", (world - 1.0f) / size);
    }
    _program.Set("uWorld", 0);
    _gl.BindVertexArray(_vao);
    // A strip of two triangles, which a software rasterizer takes for one rectangle.
    _gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    _gl.BindVertexArray(0);
    _gl.BindTexture(GL_TEXTURE_2D, 0);
    _gl.DepthMask(GL_TRUE);
}

}  // namespace Quillo::Render
