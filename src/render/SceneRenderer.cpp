/*
 * Turns a scene into one drawn frame: works out the frame's state, clears the target, sorts the
 * visible mesh renderers into an opaque and an additive list, and runs the passes in a fixed
 * order. The next wall's depth comes from the opaque list, so it is filled in after collecting and
 * before a pass reads the frame. BeginFrame sets the GL state the passes start from.
 */
#include "render/SceneRenderer.h"

#include <limits>

#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ViewFocus.h"

namespace Quillo::Render {

// Members are built in the order the class declares them: the caches before the binders that refer
// to them, the binders before the passes that do.
SceneRenderer::SceneRenderer(const GlFunctions& gl, bool gles)
    : _gl(gl),
      _textures(gl),
      _meshes(gl),
      _figureMaterials(gl, gles),
      _wallMaterials(gl, gles, _textures, _meshes),
      _ringMaterials(gl, gles),
      _opaque(gl, _figureMaterials, _wallMaterials),
      _sky(gl, gles),
      _additive(gl, _ringMaterials),
      _particles(gl, gles) {}

void SceneRenderer::Render(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView) {
    // Now and then the copies of textures that no material or UI holds any more are let go.
    if (++_frameCount % 300 == 0) _textures.Collect();
    FrameState frame = FrameState::Of(scene, viewport, fallbackView);
    BeginFrame(frame);
    Draws draws = Collect(scene, frame);
    frame.nextWallZ = NextWallZ(scene, draws, frame);
    // The first pass assigns the count and the others add to it, so it starts over each frame.
    _drawCount = _opaque.Draw(draws.opaque, frame);
    _drawCount += _sky.Draw(frame);
    _drawCount += _additive.Draw(draws.additive, frame);
    _drawCount += _particles.Draw(scene, frame);
    EndFrame();
}

SceneRenderer::Draws SceneRenderer::Collect(Engine::Scene& scene, const FrameState& frame) {
    namespace Contract = Engine::RenderContract;
    Draws draws;
    for (auto* renderer : scene.FindAll<Engine::MeshRenderer>(false)) {
        if (!renderer->IsActiveAndEnabled() || !renderer->Visible()) continue;
        const Engine::Material* material = renderer->DrawnMaterial();
        if (!material) continue;
        const GlMesh* mesh = _meshes.Named(renderer->Mesh());
        if (!mesh) continue;
        if (material->Shader() == Contract::ShaderKind::Ring || renderer->Mesh() == Contract::RingMesh) {
            draws.additive.push_back({renderer, material, mesh, 0.0f});
            continue;
        }
        // Depth along the view direction, not straight-line distance: with a unit forward vector,
        // an object 10 ahead and 3 to the side gets 10, and one behind the camera a negative
        // value.
        const float distance =
            glm::dot(renderer->GetTransform().Position() - frame.cameraPosition, frame.cameraForward);
        draws.opaque.push_back({renderer, material, mesh, distance});
    }
    return draws;
}

float SceneRenderer::NextWallZ(Engine::Scene& scene, const Draws& draws, const FrameState& frame) {
    // The figure while whole, the wreck after a crash; without one, the camera.
    float from = frame.cameraPosition.z;
    if (const auto focuses = scene.FindAll<Engine::ViewFocus>(false); !focuses.empty())
        from = focuses.front()->Point().z;
    // Infinity stays when no wall lies ahead. From z = 10 with walls at 8, 10, 14 and 20 the
    // result is 14, as a wall at the figure's own depth does not count.
    float next = std::numeric_limits<float>::infinity();
    for (const auto& draw : draws.opaque) {
        if (draw.material->Shader() != Engine::RenderContract::ShaderKind::WallPanel) continue;
        const float z = draw.renderer->GetTransform().Position().z;
        if (z > from && z < next) next = z;
    }
    return next;
}

void SceneRenderer::BeginFrame(const FrameState& frame) {
    const Viewport& viewport = frame.viewport;
    _gl.Viewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Both the scissor test and the depth mask limit what glClear touches, so they are set before
    // the clear below.
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    // The world is left-handed, so faces wound counter-clockwise from outside reach the screen clockwise.
    _gl.FrontFace(GL_CW);
    _gl.CullFace(GL_BACK);
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LEQUAL);
    _gl.DepthMask(GL_TRUE);
    _gl.ClearColor(frame.skyBottom.x, frame.skyBottom.y, frame.skyBottom.z, 1.0f);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void SceneRenderer::EndFrame() {
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_BLEND);
    // With no vertex array bound, later index buffer bindings cannot alter the last mesh's.
    _gl.BindVertexArray(0);
}

}  // namespace Quillo::Render
