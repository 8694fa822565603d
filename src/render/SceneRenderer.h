// Draws a scene's data model with OpenGL: mesh renderers, walls with their holes, sky, fog and particles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Texture.h"
#include "forms/InternalForms.h"
#include "render/FormMeshes.h"
#include "render/GlFunctions.h"
#include "render/GlMesh.h"
#include "render/ShaderProgram.h"
#include "render/TextureCache.h"

namespace Quillo::Engine {
class Scene;
class MeshRenderer;
class Material;
}  // namespace Quillo::Engine

namespace Quillo::Render {

// A rectangle of the target in GL pixels (origin at the bottom left).
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

// Where the world is seen from when the scene has no enabled camera.
struct ViewPose {
    glm::vec3 position{0.0f, 2.0f, -6.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 300.0f;
};

class SceneRenderer {
public:
    // Panels measure 6 x 6 units; the hole keeps this margin around the figure's silhouette, then the outline.
    static constexpr float PanelHalfSize = 3.0f;
    static constexpr float HoleMargin = 0.06f;
    static constexpr float BorderWidth = 0.12f;
    // Walls closer to the camera than this are not drawn: the figure has passed them.
    static constexpr float WallNearFade = 4.0f;

    SceneRenderer(const GlFunctions& gl, bool gles);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws the whole world into the bound target.
    void Render(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView);

    // The hole mask of a form, built on first request.
    std::shared_ptr<const Engine::Texture> HoleMaskOf(Forms::InternalForms form);
    FormMeshes& Meshes() { return _formMeshes; }
    TextureCache& Textures() { return _textures; }
    int LastDrawCount() const { return _drawCount; }

private:
    struct FrameState;

    const GlMesh* MeshNamed(const std::string& name);
    void DrawRenderer(Engine::MeshRenderer& renderer, const Engine::Material& material, const GlMesh& mesh,
                      FrameState& frame);
    void DrawWall(Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel, FrameState& frame);
    void DrawParticles(Engine::Scene& scene, FrameState& frame);
    void SetWorldUniforms(ShaderProgram& program, const FrameState& frame);
    GLuint BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                       const std::shared_ptr<const Engine::Texture>& fallback, bool repeat);

    const GlFunctions& _gl;
    bool _gles;
    FormMeshes _formMeshes;
    TextureCache _textures;
    std::unique_ptr<ShaderProgram> _figureProgram;
    std::unique_ptr<ShaderProgram> _wallProgram;
    std::unique_ptr<ShaderProgram> _ringProgram;
    std::unique_ptr<ShaderProgram> _skyProgram;
    std::unique_ptr<ShaderProgram> _particleProgram;
    std::map<std::string, std::unique_ptr<GlMesh>> _meshes;
    std::map<std::string, bool> _unknownMeshes;
    std::map<Forms::InternalForms, std::shared_ptr<const Engine::Texture>> _holeMasks;
    std::shared_ptr<const Engine::Texture> _defaultSkin;
    GLuint _skyVao = 0;
    GLuint _skyBuffer = 0;
    GLuint _particleVao = 0;
    GLuint _particleBuffers[2] = {0, 0};
    int _drawCount = 0;
    unsigned long long _frameCount = 0;
};

}  // namespace Quillo::Render
