// An offscreen colour + depth/stencil target of a fixed size, for screenshots, benchmarks and tests.
#pragma once

#include <cstdint>
#include <vector>

#include "render/GlFunctions.h"

namespace Quillo::Render {

class Framebuffer {
public:
    Framebuffer(const GlFunctions& gl, int width, int height);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool Complete() const { return _complete; }
    void Bind() const;
    int Width() const { return _width; }
    int Height() const { return _height; }
    GLuint Handle() const { return _framebuffer; }
    // RGBA bytes, rows from the top.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    const GlFunctions& _gl;
    int _width;
    int _height;
    GLuint _framebuffer = 0;
    GLuint _renderbuffers[2] = {0, 0};
    bool _complete = false;
};

}  // namespace Quillo::Render
