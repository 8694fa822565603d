/*
 * Draws the particles of a whole scene with one instanced call. Each frame the active systems are
 * gathered, particles that could change no pixel are dropped, and the rest become records in a
 * list that is uploaded whole and drawn over one shared quad. The constructor ties the record's
 * layout to the vertex attributes, so the struct, the attribute table and the vertex shader must
 * change together. Blending is left on afterwards, and the depth state stays as the caller set it.
 */
#include "render/passes/ParticlePass.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "render/FrameState.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

namespace {

// The view's six clip planes (left, right, bottom, top, near, far) as world-space planes with unit normals
// pointing inwards: a point is inside when dot(plane.xyz, point) + plane.w >= 0.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection) {
    // GLM stores columns, so the transpose makes m[i] the matrix's row i. A clip-space point is
    // inside when -w <= x <= w; x + w >= 0 gives the left plane as row 3 plus row 0, and the
    // others follow alike.
    const glm::mat4 m = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (auto& plane : planes) {
        // Unit normals make the plane's result a distance in world units, which is what lets it be
        // compared with a radius.
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) plane /= length;
    }
    return planes;
}

// Whether a sphere lies wholly outside one of the planes, so nothing of it reaches the view.
bool OutsideView(const std::array<glm::vec4, 6>& planes, const glm::vec3& center, float radius) {
    // A sphere near a corner of the view can be outside without lying beyond any single plane; it
    // is kept, which costs a little work but loses nothing visible.
    return std::any_of(planes.begin(), planes.end(),
                       [&](const glm::vec4& plane) { return glm::dot(glm::vec3(plane), center) + plane.w < -radius; });
}

glm::vec4 ColorOf(const Engine::Material* material, const glm::vec4& fallback) {
    return material ? material->GetColor(Engine::ParticleSystem::ColorParameterName).value_or(fallback) : fallback;
}

}  // namespace

void ParticlePass::CollectInstances(Engine::Scene& scene, const glm::mat4& viewProjection) {
    const auto planes = FrustumPlanes(viewProjection);
    std::vector<ParticleInstance>& instances = _instances;
    instances.clear();
    _systems.clear();
    scene.Root().AppendComponentsInChildren(_systems, false);
    for (const auto* system : _systems) {
        if (!system->IsActiveAndEnabled() || system->Particles().empty()) continue;
        const glm::vec4 color = ColorOf(system->RendererMaterial().get(), glm::vec4(1.0f));
        const auto* trailMaterial = system->TrailMaterial().get();
        // Without a trail material the length below becomes zero, whatever lifetime the system
        // gives.
        const float trail = trailMaterial ? system->TrailLifetime() : 0.0f;
        const glm::vec4 trailColor = ColorOf(trailMaterial, color);
        for (const auto& particle : system->Particles()) {
            // A lifetime of zero counts as fully aged, which avoids the division and gives a fade
            // of zero, so the particle is dropped.
            const float share = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
            // The distance covered in the trail's time: 0.5 seconds at speed 4 gives 2 units.
            const float length = trail * glm::length(particle.velocity);
            const glm::vec4 tint = (trail > 0.0f ? trailColor : color) * particle.color;
            // Added on top, a particle faded out or of no colour changes no pixel; one whose quad (a square of
            // half-size `size`, a trail reaching `length` further back) lies beyond the view covers none. Both
            // would only cost vertex work and binning.
            const float fade = tint.w * (1.0f - std::clamp(share, 0.0f, 1.0f));
            if (fade <= 0.0f || glm::vec3(tint) == glm::vec3(0.0f)) continue;
            // The half-diagonal of the square is about 1.414 times its half-size, so 1.5 covers it
            // at any rotation. Size 0.2 with a trail of 2 gives a radius of 2.3.
            if (OutsideView(planes, particle.position, particle.size * 1.5f + length)) continue;
            instances.push_back(
                {particle.position, particle.velocity, tint, {particle.size, std::clamp(share, 0.0f, 1.0f), length}});
        }
    }
}

ParticlePass::ParticlePass(const GlFunctions& gl, bool gles)
    : _gl(gl), _program(gl, gles, ShaderSources::ParticleVertex, ShaderSources::ParticleFragment) {
    // One quad, instanced.
    const float corners[] = {-1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, -1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f};
    _gl.GenVertexArrays(1, &_vao);
    _gl.GenBuffers(2, _buffers);
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    _gl.BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    // An attribute pointer records the buffer bound when it is set, so the instance buffer must be
    // bound before the loop.
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[1]);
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
        // Advances once per instance, while the corner in attribute 0 advances with each vertex.
        _gl.VertexAttribDivisor(attribute.index, 1);
    }
    _gl.BindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    _gl.DeleteBuffers(2, _buffers);
    _gl.DeleteVertexArrays(1, &_vao);
}

int ParticlePass::Draw(Engine::Scene& scene, const FrameState& frame) {
    CollectInstances(scene, frame.viewProjection);
    const std::vector<ParticleInstance>& instances = _instances;
    if (instances.empty()) return 0;
    _gl.Enable(GL_BLEND);
    _gl.BlendFunc(GL_ONE, GL_ONE);
    _program.Use();
    _program.Set("uViewProjection", frame.viewProjection);
    _program.Set("uCameraPos", frame.cameraPosition);
    _program.Set("uCameraRight", frame.cameraRight);
    _program.Set("uCameraUp", frame.cameraUp);
    _gl.BindVertexArray(_vao);
    // The vertex array does not restore this binding, so without it the upload would go to
    // whichever buffer was bound last.
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[1]);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(ParticleInstance)),
                   instances.data(), GL_STREAM_DRAW);
    _gl.DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instances.size()));
    return 1;
}

}  // namespace Quillo::Render
