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
    // Nearest first, so the depth test spares the shading of what lies behind.
    std::stable_sort(draws.begin(), draws.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance < b.distance; });
    for (const MeshDraw& draw : draws) {
        const ShaderKind kind = draw.material->Shader();
        MaterialBinder& binder = kind == ShaderKind::WallPanel || kind == ShaderKind::WallFrame
                                     ? static_cast<MaterialBinder&>(_walls)
                                     : static_cast<MaterialBinder&>(_figures);
        binder.Bind(*draw.renderer, *draw.material, frame);
        binder.Draw(*draw.renderer, *draw.mesh);
    }
    return static_cast<int>(draws.size());
}

}  // namespace Quillo::Render
