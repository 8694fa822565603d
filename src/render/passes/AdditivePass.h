// The additive pass: the glowing effects (rings), added on top of the opaque world and the sky.
#pragma once

#include <vector>

#include "render/GlFunctions.h"
#include "render/MeshDraw.h"

namespace Quillo::Render {

struct FrameState;
class RingMaterialBinder;

class AdditivePass {
public:
    AdditivePass(const GlFunctions& gl, RingMaterialBinder& rings) : _gl(gl), _rings(rings) {}

    // Switches additive blending on and draws the effects in scene order; returns the number of draws.
    int Draw(const std::vector<MeshDraw>& draws, const FrameState& frame);

private:
    const GlFunctions& _gl;
    RingMaterialBinder& _rings;
};

}  // namespace Quillo::Render
