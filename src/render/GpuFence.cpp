#include "render/GpuFence.h"

#include <algorithm>

namespace Quillo::Render {

namespace {

constexpr GLuint64 WaitNanoseconds = 1'000'000'000;

}  // namespace

GpuFence::GpuFence(const GlFunctions& gl, std::size_t framesPerFence)
    : _gl(&gl), _framesPerFence(std::max<std::size_t>(framesPerFence, 1)) {}

GpuFence::~GpuFence() {
    if (_pending) _gl->DeleteSync(*_pending);
}

void GpuFence::EndFrame() {
    if (++_frames < _framesPerFence) return;
    _frames = 0;
    const GLsync newest = _gl->FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (_pending) {
        // The flush bit sends the fence to the GPU first, so the wait cannot wait for a fence never sent.
        (void)_gl->ClientWaitSync(*_pending, GL_SYNC_FLUSH_COMMANDS_BIT, WaitNanoseconds);
        _gl->DeleteSync(*_pending);
        _pending.reset();
    }
    if (newest) _pending = newest;
}

}  // namespace Quillo::Render
