/*
 * Sends the frame's world uniforms through the frame state and, for each draw, the object's
 * local-to-world matrix ahead of the mesh's draw call.
 */
#include "render/materials/MaterialBinder.h"

#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "render/FrameState.h"
#include "render/GlMesh.h"

namespace Quillo::Render {

void MaterialBinder::BeginFrame(const FrameState& frame) { frame.ApplyWorld(_program); }

void MaterialBinder::Draw(const Engine::MeshRenderer& renderer, const GlMesh& mesh) {
    _program.Set("uModel", renderer.GetTransform().LocalToWorldMatrix());
    mesh.Draw();
}

}  // namespace Quillo::Render
