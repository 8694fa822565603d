// The opaque pass: walls and figures, nearest first, each with its shader kind's material binder.
#pragma once

#include <vector>

#include "render/MeshDraw.h"

namespace Quillo::Render {

struct FrameState;
class FigureMaterialBinder;
class WallMaterialBinder;

class OpaquePass {
public:
    OpaquePass(FigureMaterialBinder& figures, WallMaterialBinder& walls) : _figures(figures), _walls(walls) {}

    // Draws the meshes (reordered nearest first); returns the number of draws.
    int Draw(std::vector<MeshDraw>& draws, const FrameState& frame);

private:
    FigureMaterialBinder& _figures;
    WallMaterialBinder& _walls;
};

}  // namespace Quillo::Render
