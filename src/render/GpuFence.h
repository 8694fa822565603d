// Keeps the GPU a few frames behind the CPU at most where no swap does it: drawing into an offscreen target or a
// hidden window never blocks, and without a wait the driver queues frames (and their memory) without bound.
#pragma once

#include <cstddef>
#include <optional>

#include "render/GlFunctions.h"

namespace Quillo::Render {

class GpuFence {
public:
    // framesPerFence: how many frames go between fences (at least one). Fewer fences let a software driver merge
    // frames nobody reads back; the GPU is never more than twice that many frames behind.
    explicit GpuFence(const GlFunctions& gl, std::size_t framesPerFence = 1);
    ~GpuFence();
    GpuFence(const GpuFence&) = delete;
    GpuFence& operator=(const GpuFence&) = delete;

    // Marks the end of a frame's commands. Every framesPerFence-th frame sets a fence and waits until the GPU has
    // passed the one before it. A wait longer than a second gives up on that fence rather than hang the game.
    void EndFrame();
    // Whether a fence is set and not yet waited for.
    bool Pending() const { return _pending.has_value(); }

private:
    const GlFunctions* _gl;
    std::size_t _framesPerFence;
    std::size_t _frames = 0;
    std::optional<GLsync> _pending;
};

}  // namespace Quillo::Render
