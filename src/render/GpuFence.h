// Keeps the GPU at most a frame or so behind the CPU where no swap does it: drawing into an offscreen target or a
// hidden window never blocks, and without a wait the driver queues frames (and their memory) without bound.
#pragma once

#include <cstddef>
#include <deque>

#include "render/GlFunctions.h"

namespace Quillo::Render {

class GpuFence {
public:
    // framesAhead: how many finished-on-the-CPU frames may still be on their way through the GPU (at least one).
    explicit GpuFence(const GlFunctions& gl, std::size_t framesAhead = 1);
    ~GpuFence();
    GpuFence(const GpuFence&) = delete;
    GpuFence& operator=(const GpuFence&) = delete;

    // Marks the end of a frame's commands, then waits until the GPU has finished all but the newest framesAhead
    // frames. A wait that takes longer than a second gives up on that frame rather than hanging the game.
    void EndFrame();
    // The frames marked but not yet known to be finished.
    std::size_t InFlight() const { return _pending.size(); }

private:
    const GlFunctions* _gl;
    std::size_t _framesAhead;
    std::deque<GLsync> _pending;
};

}  // namespace Quillo::Render
