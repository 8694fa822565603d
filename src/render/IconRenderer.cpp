#include "render/IconRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "render/GlMesh.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {

// The figure's light, so an icon looks like the figure on the track.
const glm::vec3 LightDirection = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.5f));
constexpr float CameraDistance = 10.0f;
// Space left around the shape, as a share of its radius.
constexpr float Margin = 1.06f;

float RadiusOf(const Engine::MeshData& mesh) {
    float radius = 0.0f;
    for (const auto& vertex : mesh.vertices) radius = std::max(radius, glm::length(vertex.position));
    return radius > 0.0f ? radius : 1.0f;
}

}  // namespace

IconRenderer::IconRenderer(const GlFunctions& gl, bool gles)
    : _gl(gl),
      _program(gl, gles, ShaderSources::MeshVertex, ShaderSources::FigureFragment),
      _target(gl, Size * Supersample, Size * Supersample) {}

std::shared_ptr<Engine::Texture> IconRenderer::Draw(const Engine::MeshData& mesh, const glm::vec4& color, bool turned,
                                                    const std::string& name) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    DrawInto(*texture, mesh, color, turned);
    return texture;
}

void IconRenderer::DrawInto(Engine::Texture& texture, const Engine::MeshData& mesh, const glm::vec4& color,
                            bool turned) {
    const int side = Size * Supersample;
    _target.Bind();
    _gl.Viewport(0, 0, side, side);
    _gl.Disable(GL_SCISSOR_TEST);
    _gl.Disable(GL_BLEND);
    _gl.Disable(GL_CULL_FACE);
    _gl.Enable(GL_DEPTH_TEST);
    _gl.DepthFunc(GL_LEQUAL);
    _gl.DepthMask(GL_TRUE);
    _gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    if (!mesh.indices.empty()) {
        // Seen from behind the figure, as on the track (the world is left-handed: z forward).
        const float radius = RadiusOf(mesh) * Margin;
        const glm::vec3 eye(0.0f, 0.0f, -CameraDistance);
        const glm::mat4 projection =
            glm::orthoLH_NO(-radius, radius, -radius, radius, CameraDistance - radius, CameraDistance + radius);
        const glm::mat4 view = glm::lookAtLH(eye, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        glm::mat4 model(1.0f);
        if (turned) {
            model = glm::rotate(model, glm::radians(-22.0f), glm::vec3(1.0f, 0.0f, 0.0f));
            model = glm::rotate(model, glm::radians(32.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        }
        _program.Use();
        _program.Set("uViewProjection", projection * view);
        _program.Set("uModel", model);
        _program.Set("uCameraPos", eye);
        _program.Set("uLightDir", LightDirection);
        _program.Set("uSkyTop", color);
        _program.Set("uSkyBottom", color);
        _program.Set("uFogColor", color);
        // No fog: the whole shape sits well inside the start distance.
        _program.Set("uFog", glm::vec2(1.0e4f, 2.0e4f));
        _program.Set("uViewport", glm::vec4(0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side)));
        _program.Set("uColor", color);
        const GlMesh uploaded(_gl, mesh);
        uploaded.Draw();
    }

    const std::vector<std::uint8_t> large = _target.ReadPixels();
    texture.width = Size;
    texture.height = Size;
    texture.channels = 4;
    texture.rgba.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
    // Averages each block; colours are weighted by coverage so edges keep the figure's colour, not black.
    const auto* source = large.data();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < Supersample; ++sy) {
                const auto* pixel = source + (static_cast<std::size_t>(y * Supersample + sy) * side +
                                              static_cast<std::size_t>(x) * Supersample) *
                                                 4;
                for (int sx = 0; sx < Supersample; ++sx, pixel += 4) {
                    const std::uint32_t alpha = pixel[3];
                    for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * alpha;
                    sum[3] += alpha;
                }
            }
            if (sum[3] == 0) continue;
            auto* out = &texture.rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            // One division per pixel, not per channel: this loop runs for every pixel of every icon.
            const float weight = 1.0f / static_cast<float>(sum[3]);
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(static_cast<float>(sum[c]) * weight);
            out[3] = static_cast<std::uint8_t>(sum[3] / (Supersample * Supersample));
        }
    }
    ++texture.version;
}

void IconRenderer::Paint(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets) {
    Prepare(meshes, targets);
    PaintPending(_pending.size());
}

void IconRenderer::Prepare(Engine::MeshCatalogue& meshes, const std::vector<Engine::IconTarget>& targets) {
    for (const auto& target : targets) {
        const Engine::MeshData* mesh = meshes.Find(target.mesh);
        if (!mesh || mesh->indices.empty() || !target.texture) continue;
        Engine::Texture& texture = *target.texture;
        texture.width = Size;
        texture.height = Size;
        texture.channels = 4;
        texture.rgba.assign(static_cast<std::size_t>(Size) * Size * 4, 0);
        texture.version = 1;
        _pending.push_back({mesh, target.texture, target.turned});
    }
}

std::size_t IconRenderer::PaintPending(std::size_t count) {
    const glm::vec4 white(1.0f);
    for (; count > 0 && _nextPending < _pending.size(); --count, ++_nextPending) {
        const Pending& job = _pending[_nextPending];
        DrawInto(*job.texture, *job.mesh, white, job.turned);
    }
    if (_nextPending == _pending.size()) {
        _pending.clear();
        _nextPending = 0;
    }
    return _pending.size() - _nextPending;
}

}  // namespace Quillo::Render
