#include "render/WorldTarget.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Render {

Viewport WorldTarget::SizeFor(int width, int height, float scale) {
    const auto scaled = [scale](int side) { return std::max(1, static_cast<int>(std::lround(side * scale))); };
    return {0, 0, scaled(width), scaled(height)};
}

bool WorldTarget::Begin(const Viewport& world) {
    _gl.GetIntegerv(GL_FRAMEBUFFER_BINDING, &_window);
    if (!_target || _target->Width() != world.width || _target->Height() != world.height) {
        _target.reset();
        auto made = std::make_unique<Framebuffer>(_gl, world.width, world.height);
        if (!made->Complete()) {
            _gl.BindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_window));
            return false;
        }
        _target = std::move(made);
    }
    _target->Bind();
    return true;
}

void WorldTarget::End(int width, int height) {
    const auto window = static_cast<GLuint>(_window);
    // The scissor clips a blit too.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _target->Handle());
    _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    _gl.BlitFramebuffer(0, 0, _target->Width(), _target->Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, window);
    _gl.Viewport(0, 0, width, height);
}

}  // namespace Quillo::Render
