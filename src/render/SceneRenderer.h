// Draws a scene's data model with OpenGL, pass by pass: opaque walls and figures, sky, glowing effects, particles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "engine/mesh/MeshCatalogue.h"
#include "render/FrameState.h"
#include "render/GlFunctions.h"
#include "render/MeshDraw.h"
#include "render/MeshLibrary.h"
#include "render/TextureCache.h"
#include "render/materials/FigureMaterialBinder.h"
#include "render/materials/RingMaterialBinder.h"
#include "render/materials/WallMaterialBinder.h"
#include "render/passes/AdditivePass.h"
#include "render/passes/OpaquePass.h"
#include "render/passes/ParticlePass.h"
#include "render/passes/SkyPass.h"

namespace Quillo::Engine {
class Scene;
}

namespace Quillo::Render {

class SceneRenderer {
public:
    SceneRenderer(const GlFunctions& gl, bool gles);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws the whole world into the bound target.
    void Render(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView);

    // The game's meshes, which the scene's renderers name; shared, so they stay while the renderer draws.
    void UseMeshes(std::shared_ptr<Engine::MeshCatalogue> catalogue) { _meshes.UseCatalogue(std::move(catalogue)); }
    // Hole masks are kept between games in this cache.
    void UseStartupCache(std::shared_ptr<const Engine::StartupCache> cache) { _meshes.UseCache(std::move(cache)); }
    // The hole mask of a figure mesh ("figure/<Form>"), built on first request; none without one.
    std::shared_ptr<const Engine::Texture> HoleMaskOf(const std::string& figureMesh) {
        return _meshes.HoleMaskOf(figureMesh);
    }
    TextureCache& Textures() { return _textures; }
    int LastDrawCount() const { return _drawCount; }

private:
    // The scene's drawable mesh renderers, split into the opaque and the additive ones.
    struct Draws {
        std::vector<MeshDraw> opaque;
        std::vector<MeshDraw> additive;
    };

    Draws Collect(Engine::Scene& scene, const FrameState& frame);
    // The nearest wall panel ahead of the figure, which stays clear while the walls beyond it are dimmed.
    static float NextWallZ(Engine::Scene& scene, const Draws& draws, const FrameState& frame);
    void BeginFrame(const FrameState& frame);
    void EndFrame();

    const GlFunctions& _gl;
    TextureCache _textures;
    MeshLibrary _meshes;
    FigureMaterialBinder _figureMaterials;
    WallMaterialBinder _wallMaterials;
    RingMaterialBinder _ringMaterials;
    OpaquePass _opaque;
    SkyPass _sky;
    AdditivePass _additive;
    ParticlePass _particles;
    int _drawCount = 0;
    unsigned long long _frameCount = 0;
};

}  // namespace Quillo::Render
