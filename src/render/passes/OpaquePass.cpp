#include "render/passes/OpaquePass.h"

#include <algorithm>

#include "engine/Material.h"
#include "render/materials/FigureMaterialBinder.h"
#include "render/materials/WallMaterialBinder.h"

namespace Quillo::Render {

int OpaquePass::Draw(std::vector<MeshDraw>& draws, const FrameState& frame) {
    using Engine::RenderContract::ShaderKind;
    _figures.BeginFrame(frame);
    _walls.BeginFrame(frame);
    _culling.reset();
    // Nearest first: walls and figures write depth without discarding (but in a hole's square), so what lies
    // behind them fails the depth test before it is shaded.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    int drawn = 0;
    for (const MeshDraw& draw : draws) {
        const ShaderKind kind = draw.material->Shader();
        if (kind == ShaderKind::WallPanel || kind == ShaderKind::WallFrame) {
            // Walls are closed solids: their back faces never show.
            SetCulling(true);
            drawn += _walls.Draw(draw, frame);
            continue;
        }
        // Shards are open pieces of one surface: their back faces show.
        SetCulling(false);
        _figures.Bind(*draw.renderer, *draw.material, frame);
        _figures.Draw(*draw.renderer, *draw.mesh);
        ++drawn;
    }
    return drawn;
}

void OpaquePass::SetCulling(bool on) {
    if (_culling == on) return;
    if (on)
        _gl.Enable(GL_CULL_FACE);
    else
        _gl.Disable(GL_CULL_FACE);
    _culling = on;
}

}  // namespace Quillo::Render
