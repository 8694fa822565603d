// The particle pass: every active particle system's particles (and trails) as instanced quads, added on top.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Engine {
class ParticleSystem;
class Scene;
}  // namespace Quillo::Engine

namespace Quillo::Render {

struct FrameState;

class ParticlePass {
public:
    ParticlePass(const GlFunctions& gl, bool gles);
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    // Draws with additive blending on; returns the number of draws (one for all particles, or none).
    int Draw(Engine::Scene& scene, const FrameState& frame);

private:
    // Per particle instance: centre, velocity, colour, (size, age share, trail length).
    struct ParticleInstance {
        glm::vec3 center;
        glm::vec3 velocity;
        glm::vec4 color;
        glm::vec3 params;
    };
    // Fills _instances from every active system with the particles that can show in the view; the buffer keeps its
    // capacity from frame to frame.
    void CollectInstances(Engine::Scene& scene, const glm::mat4& viewProjection);

    const GlFunctions& _gl;
    // Kept from frame to frame with their capacity, like the instances.
    std::vector<Engine::ParticleSystem*> _systems;
    std::vector<ParticleInstance> _instances;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
};

}  // namespace Quillo::Render
