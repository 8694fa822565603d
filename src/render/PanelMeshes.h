// The wall meshes the renderer makes: a panel split into the part outside its hole's square (shaped to its frame's
// inner edge) and the hole's square, and the frames, all cut finely enough to be lit per vertex.
#pragma once

#include "engine/RenderContract.h"
#include "engine/mesh/MeshData.h"
#include "render/HoleMask.h"

namespace Quillo::Render {

class PanelMeshes {
public:
    // Half the side of the square round the panel's centre that the hole mask covers; outside it no panel has a
    // hole, an outline or a colour-blind line.
    static constexpr float HoleSquareHalf = 0.5f * HoleMask::Extent;
    // How deep a frame is along the track.
    static constexpr float FrameDepth = 0.5f;

    // The panel's slab outside the hole's square, out to the inner edge of a frame of this shape (None: a square
    // panel), with its outer side faces.
    static Engine::MeshData Outside(Engine::RenderContract::FrameShape shape);
    // The panel's slab over the hole's square: its front and back faces, meeting the outside part of the same
    // shape vertex to vertex.
    static Engine::MeshData HoleSquare(Engine::RenderContract::FrameShape shape);
    // The frame of a shape round a panel (None: the rectangle's).
    static Engine::MeshData Frame(Engine::RenderContract::FrameShape shape);
};

}  // namespace Quillo::Render
