// The opaque pass: walls and figures, nearest first, each with its shader kind's material binder.
#pragma once

#include <optional>
#include <vector>

#include "render/GlFunctions.h"
#include "render/MeshDraw.h"

namespace Quillo::Render {

struct FrameState;
class FigureMaterialBinder;
class WallMaterialBinder;

class OpaquePass {
public:
    OpaquePass(const GlFunctions& gl, FigureMaterialBinder& figures, WallMaterialBinder& walls)
        : _gl(gl), _figures(figures), _walls(walls) {}

    // Draws the meshes (reordered nearest first); returns the number of draws.
    int Draw(std::vector<MeshDraw>& draws, const FrameState& frame);

private:
    // Back-face culling, switched only when it changes within the pass.
    void SetCulling(bool on);

    const GlFunctions& _gl;
    FigureMaterialBinder& _figures;
    WallMaterialBinder& _walls;
    std::optional<bool> _culling;
};

}  // namespace Quillo::Render
