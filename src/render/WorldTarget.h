// Owns the offscreen colour + depth target the world is drawn into below the window's resolution, and its scaling
// up (linear filter) into the window's target.
#pragma once

#include <memory>

#include "render/FrameState.h"
#include "render/Framebuffer.h"
#include "render/GlFunctions.h"

namespace Quillo::Render {

class WorldTarget {
public:
    explicit WorldTarget(const GlFunctions& gl) : _gl(gl) {}

    // The world's size for a window of this size at this scale: at least one pixel a side.
    static Viewport SizeFor(int width, int height, float scale);

    // Binds a target of the viewport's size (made again when the size changes) and returns true; false when no
    // such target can be made, and the world is then drawn straight into the window's.
    bool Begin(const Viewport& world);
    // Scales the world drawn since Begin up into the framebuffer bound before it, over width x height, and binds
    // that framebuffer again.
    void End(int width, int height);

private:
    const GlFunctions& _gl;
    std::unique_ptr<Framebuffer> _target;
    GLint _window = 0;  // the framebuffer bound before Begin
};

}  // namespace Quillo::Render
