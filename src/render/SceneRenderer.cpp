#include "render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderSettings.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "render/HoleMask.h"
#include "render/MeshPrimitives.h"
#include "render/ProceduralTextures.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {

constexpr float FramePanelDepth = 0.2f;
constexpr float FrameDepth = 0.5f;
const glm::vec3 LightDirection = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));

// Per particle instance: centre, velocity, colour, (size, age share, trail length).
struct ParticleInstance {
    glm::vec3 center;
    glm::vec3 velocity;
    glm::vec4 color;
    glm::vec3 params;
};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

glm::vec4 ColorOr(const Engine::Material& material, const char* name, const glm::vec4& fallback) {
    return material.GetColor(name).value_or(fallback);
}

std::vector<glm::vec2> Loop(int count, float radius, float phase) {
    std::vector<glm::vec2> loop;
    for (int i = 0; i < count; ++i) {
        const float angle =
            phase + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        loop.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return loop;
}

std::vector<glm::vec2> Square(float half) { return {{half, half}, {-half, half}, {-half, -half}, {half, -half}}; }

MeshData FrameMesh(std::string_view shape) {
    const float inner = SceneRenderer::PanelHalfSize;
    if (shape == "Rhombus")
        return MeshPrimitives::ExtrudeRing(Loop(4, inner + 0.5f, 0.0f), Loop(4, inner, 0.0f), FrameDepth);
    if (shape == "Circle")
        return MeshPrimitives::ExtrudeRing(Loop(96, inner + 0.35f, 0.0f), Loop(96, inner, 0.0f), FrameDepth);
    return MeshPrimitives::ExtrudeRing(Square(inner + 0.35f), Square(inner), FrameDepth);
}

int FrameShapeCode(std::string_view mesh) {
    if (mesh == "frame/Rectangle") return 1;
    if (mesh == "frame/Rhombus") return 2;
    if (mesh == "frame/Circle") return 3;
    return 0;
}

// The frame beside a panel on the same wall, if any.
int SiblingFrameShape(const Engine::MeshRenderer& panel) {
    const Engine::GameObject* wall = panel.GetGameObject().Parent();
    if (!wall) return 0;
    for (const auto& child : wall->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (const auto* frame = child->GetComponent<Engine::MeshRenderer>()) {
            const int code = FrameShapeCode(frame->Mesh());
            if (code) return code;
        }
    }
    return 0;
}

std::optional<Forms::InternalForms> FormAfter(std::string_view text, std::string_view prefix) {
    if (!StartsWith(text, prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    return Forms::InternalFormFromString(text.substr(0, text.find('/')));
}

}  // namespace

struct SceneRenderer::FrameState {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    glm::vec4 skyTop{0.2f, 0.2f, 0.5f, 1.0f};
    glm::vec4 skyBottom{0.5f, 0.3f, 0.6f, 1.0f};
    glm::vec4 fogColor{0.4f, 0.3f, 0.55f, 1.0f};
    glm::vec2 fog{12.0f, 110.0f};
    Viewport viewport;
    std::vector<std::pair<Engine::MeshRenderer*, const GlMesh*>> additive;
};

SceneRenderer::SceneRenderer(const GlFunctions& gl, bool gles) : _gl(gl), _gles(gles), _textures(gl) {
    _figureProgram =
        std::make_unique<ShaderProgram>(gl, gles, ShaderSources::MeshVertex, ShaderSources::FigureFragment);
    _wallProgram = std::make_unique<ShaderProgram>(gl, gles, ShaderSources::MeshVertex, ShaderSources::WallFragment);
    _ringProgram = std::make_unique<ShaderProgram>(gl, gles, ShaderSources::MeshVertex, ShaderSources::RingFragment);
    _skyProgram = std::make_unique<ShaderProgram>(gl, gles, ShaderSources::SkyVertex, ShaderSources::SkyFragment);
    _particleProgram =
        std::make_unique<ShaderProgram>(gl, gles, ShaderSources::ParticleVertex, ShaderSources::ParticleFragment);
    _defaultSkin = ProceduralTextures::DefaultSkin();

    // One triangle that covers the screen at the far plane.
    const float sky[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    _gl.GenVertexArrays(1, &_skyVao);
    _gl.GenBuffers(1, &_skyBuffer);
    _gl.BindVertexArray(_skyVao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _skyBuffer);
    _gl.BufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

    // Particles: one quad, instanced.
    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    _gl.GenVertexArrays(1, &_particleVao);
    _gl.GenBuffers(2, _particleBuffers);
    _gl.BindVertexArray(_particleVao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _particleBuffers[0]);
    _gl.BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _particleBuffers[1]);
    const struct {
        GLuint index;
        GLint size;
        std::size_t offset;
    } attributes[] = {{1, 3, offsetof(ParticleInstance, center)},
                      {2, 3, offsetof(ParticleInstance, velocity)},
                      {3, 4, offsetof(ParticleInstance, color)},
                      {4, 3, offsetof(ParticleInstance, params)}};
    for (const auto& attribute : attributes) {
        _gl.EnableVertexAttribArray(attribute.index);
        _gl.VertexAttribPointer(attribute.index, attribute.size, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                                BufferOffset(attribute.offset));
        _gl.VertexAttribDivisor(attribute.index, 1);
    }
    _gl.BindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    _gl.DeleteBuffers(1, &_skyBuffer);
    _gl.DeleteVertexArrays(1, &_skyVao);
    _gl.DeleteBuffers(2, _particleBuffers);
    _gl.DeleteVertexArrays(1, &_particleVao);
}

std::shared_ptr<const Engine::Texture> SceneRenderer::HoleMaskOf(Forms::InternalForms form) {
    auto& mask = _holeMasks[form];
    if (!mask) mask = HoleMask::Build(_formMeshes.Whole(form), "border/" + std::string(Forms::ToString(form)));
    return mask;
}

const GlMesh* SceneRenderer::MeshNamed(const std::string& name) {
    if (const auto found = _meshes.find(name); found != _meshes.end()) return found->second.get();
    if (_unknownMeshes.contains(name)) return nullptr;
    std::optional<MeshData> data;
    const std::string_view view(name);
    if (StartsWith(view, "panel/")) {
        data = MeshPrimitives::Box({0, 0, 0}, {2 * PanelHalfSize, 2 * PanelHalfSize, FramePanelDepth});
    } else if (StartsWith(view, "frame/")) {
        data = FrameMesh(view.substr(6));
    } else if (StartsWith(view, "shard/")) {
        const auto form = FormAfter(view, "shard/");
        const auto slash = view.rfind('/');
        if (form && slash != std::string_view::npos) {
            const auto index = static_cast<std::size_t>(std::atoi(std::string(view.substr(slash + 1)).c_str()));
            if (const MeshData* piece = _formMeshes.Shard(*form, index)) data = *piece;
        }
    } else if (StartsWith(view, "figure/")) {
        if (const auto form = FormAfter(view, "figure/")) data = _formMeshes.Whole(*form);
    } else if (name == "ring") {
        data = MeshPrimitives::Box({0, 0, 0}, {8.0f, 8.0f, 0.0f});
    } else if (name == "FigureShard") {
        data = MeshPrimitives::Box({0, 0, 0}, glm::vec3(0.5f));
    }
    if (!data) {
        Engine::Log::Warning("renderer: no mesh named '" + name + "'; its renderers are not drawn");
        _unknownMeshes.emplace(name, true);
        return nullptr;
    }
    auto& slot = _meshes[name];
    slot = std::make_unique<GlMesh>(_gl, *data);
    return slot.get();
}

GLuint SceneRenderer::BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                                  const std::shared_ptr<const Engine::Texture>& fallback, bool repeat) {
    // Uploads bind on the active unit, so the unit is chosen first.
    _gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    GLuint name = _textures.Get(texture, repeat);
    if (!name) name = _textures.Get(fallback, repeat);
    _gl.BindTexture(GL_TEXTURE_2D, name);
    return name;
}

void SceneRenderer::SetWorldUniforms(ShaderProgram& program, const FrameState& frame) {
    program.Use();
    program.Set("uViewProjection", frame.viewProjection);
    program.Set("uCameraPos", frame.cameraPosition);
    program.Set("uLightDir", LightDirection);
    program.Set("uSkyTop", frame.skyTop);
    program.Set("uSkyBottom", frame.skyBottom);
    program.Set("uFogColor", frame.fogColor);
    program.Set("uFog", frame.fog);
    program.Set("uViewport",
                glm::vec4(frame.viewport.x, frame.viewport.y, frame.viewport.width, frame.viewport.height));
}

void SceneRenderer::DrawWall(Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel,
                             FrameState& frame) {
    ShaderProgram& program = *_wallProgram;
    program.Use();
    int hasHole = 0;
    if (panel) {
        auto mask = material.GetTexture("BORDER_MASK");
        if (!mask || mask->width == 0) {
            std::optional<Forms::InternalForms> form;
            if (mask) form = FormAfter(mask->name, "border/");
            if (!form) form = FormAfter(renderer.Mesh(), "panel/");
            mask = form && *form != Forms::InternalForms::None ? HoleMaskOf(*form) : nullptr;
        }
        hasHole = BindTexture(0, mask, nullptr, false) != 0 ? 1 : 0;
    }
    program.Set("uMask", 0);
    BindTexture(1, material.GetTexture("SKIN"), _defaultSkin, true);
    program.Set("uSkin", 1);
    program.Set("uHasHole", hasHole);
    program.Set("uFrameShape", panel ? SiblingFrameShape(renderer) : 0);
    program.Set("uFrameHalf", PanelHalfSize);
    program.Set("uMaskExtent", HoleMask::Extent);
    program.Set("uMaskBytesPerUnit", HoleMask::BytesPerUnit);
    program.Set("uHoleMargin", HoleMargin);
    program.Set("uBorderWidth", BorderWidth);
    program.Set("uSkinScale", 1.0f / 3.0f);
    program.Set("uBorder", ColorOr(material, "COLOR_BORDER", {1, 1, 1, 1}));
    const glm::vec4 skin1 = ColorOr(material, "COLOR_WALL_COLOR_1_SKIN", {0.9f, 0.9f, 0.95f, 1});
    const glm::vec4 skin2 = ColorOr(material, "COLOR_2_SKIN", {0.7f, 0.7f, 0.8f, 1});
    // The frame reads a shade deeper than the panel, so the wall's outline stands out.
    program.Set("uSkin1", panel ? skin1 : skin2 * 0.85f);
    program.Set("uSkin2", panel ? skin2 : skin1 * 0.75f);
    program.Set("uWallColor", ColorOr(material, "COLOR_WALL", {1, 1, 1, 1}));
    program.Set("uSkyUp", ColorOr(material, "COLOR_SKYBOX_UP", frame.skyTop));
    program.Set("uSkyDown", ColorOr(material, "COLOR_SKYBOX_DOWN", frame.skyBottom));
    program.Set("uEmission", material.GetFloat("EMI_POWER").value_or(1.0f));
    program.Set("uNearFade", WallNearFade);
}

void SceneRenderer::DrawRenderer(Engine::MeshRenderer& renderer, const Engine::Material& material, const GlMesh& mesh,
                                 FrameState& frame) {
    const std::string& shader = material.Shader();
    const bool panel = shader == "WallPanel";
    ShaderProgram* program = _figureProgram.get();
    // Walls are closed solids: their back faces never show. Shards are open pieces of one surface.
    if (panel || shader == "WallFrame") {
        _gl.Enable(GL_CULL_FACE);
        program = _wallProgram.get();
        DrawWall(renderer, material, panel, frame);
    } else {
        _gl.Disable(GL_CULL_FACE);
        program->Use();
        program->Set("uColor", ColorOr(material, "COLOR_SHAPE", ColorOr(material, "COLOR", {1, 1, 1, 1})));
    }
    program->Set("uModel", renderer.GetTransform().LocalToWorldMatrix());
    mesh.Draw();
    ++_drawCount;
}

void SceneRenderer::DrawParticles(Engine::Scene& scene, FrameState& frame) {
    std::vector<ParticleInstance> instances;
    for (const auto* system : scene.FindAll<Engine::ParticleSystem>(false)) {
        if (!system->IsActiveAndEnabled() || system->Particles().empty()) continue;
        const auto* material = system->RendererMaterial().get();
        const glm::vec4 color =
            material ? ColorOr(*material, Engine::ParticleSystem::ColorParameterName, glm::vec4(1)) : glm::vec4(1.0f);
        const auto* trailMaterial = system->TrailMaterial().get();
        const float trail = trailMaterial ? system->TrailLifetime() : 0.0f;
        const glm::vec4 trailColor =
            trailMaterial ? ColorOr(*trailMaterial, Engine::ParticleSystem::ColorParameterName, color) : color;
        for (const auto& particle : system->Particles()) {
            const float share = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
            const float length = trail * glm::length(particle.velocity);
            instances.push_back({particle.position,
                                 particle.velocity,
                                 trail > 0.0f ? trailColor : color,
                                 {particle.size, std::clamp(share, 0.0f, 1.0f), length}});
        }
    }
    if (instances.empty()) return;
    ShaderProgram& program = *_particleProgram;
    program.Use();
    program.Set("uViewProjection", frame.viewProjection);
    program.Set("uCameraPos", frame.cameraPosition);
    program.Set("uCameraRight", frame.cameraRight);
    program.Set("uCameraUp", frame.cameraUp);
    _gl.BindVertexArray(_particleVao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _particleBuffers[1]);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(ParticleInstance)),
                   instances.data(), GL_STREAM_DRAW);
    _gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instances.size()));
    ++_drawCount;
}

void SceneRenderer::Render(Engine::Scene& scene, const Viewport& viewport, const ViewPose& fallbackView) {
    _drawCount = 0;
    // Now and then the copies of textures that no material or UI holds any more are let go.
    if (++_frameCount % 300 == 0) _textures.Collect();
    FrameState frame;
    frame.viewport = viewport;

    // The highest-priority enabled camera, or the fallback view.
    ViewPose view = fallbackView;
    if (const Engine::Camera* chosen = Engine::Camera::Drawing(scene)) {
        view.position = chosen->GetTransform().Position();
        view.rotation = chosen->GetTransform().Rotation();
        view.fieldOfView = chosen->FieldOfView();
        view.nearClip = chosen->NearClip();
        view.farClip = chosen->FarClip();
    }
    const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 up = view.rotation * glm::vec3(0, 1, 0);
    const float aspect = static_cast<float>(viewport.width) / static_cast<float>(std::max(1, viewport.height));
    // The engine's world is left-handed (x right, y up, z forward).
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(view.fieldOfView), aspect, view.nearClip, view.farClip);
    frame.viewProjection = projection * glm::lookAtLH(view.position, view.position + forward, up);
    frame.cameraPosition = view.position;
    frame.cameraRight = view.rotation * glm::vec3(1, 0, 0);
    frame.cameraUp = up;

    for (const auto* settings : scene.FindAll<Engine::RenderSettings>(false)) {
        if (!settings->IsActiveAndEnabled()) continue;
        if (const auto& sky = settings->Skybox()) {
            frame.skyTop = sky->GetColor(Engine::RenderSettings::SkyTopColorName).value_or(frame.skyTop);
            frame.skyBottom = sky->GetColor(Engine::RenderSettings::SkyBottomColorName).value_or(frame.skyBottom);
        }
        frame.fogColor = settings->FogColor();
        frame.fog = {settings->FogStart(), settings->FogEnd()};
        break;
    }

    _gl.Viewport(viewport.x, viewport.y, viewport.width, viewport.height);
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

    // Opaque geometry, nearest first, so the depth test spares the shading of what lies behind.
    SetWorldUniforms(*_figureProgram, frame);
    SetWorldUniforms(*_wallProgram, frame);
    struct Draw {
        Engine::MeshRenderer* renderer;
        const Engine::Material* material;
        const GlMesh* mesh;
        float distance;
    };
    std::vector<Draw> opaque;
    for (auto* renderer : scene.FindAll<Engine::MeshRenderer>(false)) {
        if (!renderer->IsActiveAndEnabled() || !renderer->Visible()) continue;
        const Engine::Material* material = renderer->DrawnMaterial();
        if (!material) continue;
        const GlMesh* mesh = MeshNamed(renderer->Mesh());
        if (!mesh) continue;
        if (material->Shader() == "Ring" || renderer->Mesh() == "ring") {
            frame.additive.emplace_back(renderer, mesh);
            continue;
        }
        opaque.push_back(
            {renderer, material, mesh, glm::dot(renderer->GetTransform().Position() - view.position, forward)});
    }
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Draw& a, const Draw& b) { return a.distance < b.distance; });
    for (const Draw& draw : opaque) DrawRenderer(*draw.renderer, *draw.material, *draw.mesh, frame);

    // The sky fills what the geometry left, behind the depth test.
    SetWorldUniforms(*_skyProgram, frame);
    _gl.DepthMask(GL_FALSE);
    _gl.Disable(GL_CULL_FACE);
    _gl.BindVertexArray(_skyVao);
    _gl.DrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCount;

    // Glowing effects add light on top.
    _gl.Enable(GL_BLEND);
    _gl.BlendFunc(GL_ONE, GL_ONE);
    if (!frame.additive.empty()) {
        SetWorldUniforms(*_ringProgram, frame);
        for (const auto& [renderer, mesh] : frame.additive) {
            const Engine::Material& material = *renderer->DrawnMaterial();
            _ringProgram->Set("uColor", ColorOr(material, "IMPULSE_COLOR", {1, 1, 1, 1}));
            _ringProgram->Set("uSize", material.GetFloat("SIZE_O").value_or(0.0f));
            _ringProgram->Set("uThickness", material.GetFloat("SIZE_O_THICC").value_or(0.0f));
            _ringProgram->Set("uModel", renderer->GetTransform().LocalToWorldMatrix());
            mesh->Draw();
            ++_drawCount;
        }
    }
    DrawParticles(scene, frame);
    _gl.DepthMask(GL_TRUE);
    _gl.Disable(GL_BLEND);
    _gl.BindVertexArray(0);
}

}  // namespace Quillo::Render
