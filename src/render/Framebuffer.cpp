/*
 * Owns one GL framebuffer with two renderbuffers, the first for colour and the second for depth
 * and stencil together. The constructor allocates and attaches them and records whether the result
 * is complete. The GL context has to be current for construction, use and destruction.
 */
#include "render/Framebuffer.h"

#include <algorithm>

namespace Quillo::Render {

Framebuffer::Framebuffer(const GlFunctions& gl, int width, int height) : _gl(gl), _width(width), _height(height) {
    _gl.GenFramebuffers(1, &_framebuffer);
    _gl.GenRenderbuffers(2, _renderbuffers);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[0]);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[1]);
    _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffers[0]);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _renderbuffers[1]);
    _complete = _gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Construction ends with the default framebuffer bound, whatever was bound before, so drawing
    // here needs a Bind first.
    _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Framebuffer::~Framebuffer() {
    _gl.DeleteFramebuffers(1, &_framebuffer);
    _gl.DeleteRenderbuffers(2, _renderbuffers);
}

void Framebuffer::Bind() const { _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer); }

std::vector<std::uint8_t> Framebuffer::ReadPixels() const {
    const auto w = static_cast<std::size_t>(_width);
    const auto h = static_cast<std::size_t>(_height);
    std::vector<std::uint8_t> bottomUp(w * h * 4);
    // This framebuffer stays bound after the read, so a caller drawing elsewhere has to bind its
    // own target again.
    Bind();
    _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    _gl.ReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL returns the bottom row first, so the rows are copied in reverse: with h = 3, row 0 comes
    // from source row 2.
    for (std::size_t row = 0; row < h; ++row)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 4), w * 4,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * w * 4));
    return topDown;
}

}  // namespace Quillo::Render
