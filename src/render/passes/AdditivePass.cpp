/*
 * Adds the ring effects to the picture in list order; blending is switched on even for an empty
 * list and stays on when the method returns.
 */
#include "render/passes/AdditivePass.h"

#include "render/materials/RingMaterialBinder.h"

namespace Quillo::Render {

int AdditivePass::Draw(const std::vector<MeshDraw>& draws, const FrameState& frame) {
    _gl.Enable(GL_BLEND);
    _gl.BlendFunc(GL_ONE, GL_ONE);
    if (draws.empty()) return 0;
    _rings.BeginFrame(frame);
    for (const MeshDraw& draw : draws) {
        _rings.Bind(*draw.renderer, *draw.material, frame);
        _rings.Draw(*draw.renderer, *draw.mesh);
    }
    return static_cast<int>(draws.size());
}

}  // namespace Quillo::Render
