#include "render/GpuFence.h"

#include <algorithm>

namespace Quillo::Render {

namespace {

constexpr GLuint64 WaitNanoseconds = 1'000'000'000;

}  // namespace

GpuFence::GpuFence(const GlFunctions& gl, std::size_t framesAhead)
    : _gl(&gl), _framesAhead(std::max<std::size_t>(framesAhead, 1)) {}

GpuFence::~GpuFence() {
    for (GLsync sync : _pending) _gl->DeleteSync(sync);
}

void GpuFence::EndFrame() {
    if (GLsync sync = _gl->FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) _pending.push_back(sync);
    while (_pending.size() > _framesAhead) {
        GLsync oldest = _pending.front();
        _pending.pop_front();
        // The flush bit makes sure the fence reaches the GPU, so the wait cannot wait for a fence never sent.
        (void)_gl->ClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, WaitNanoseconds);
        _gl->DeleteSync(oldest);
    }
}

}  // namespace Quillo::Render
