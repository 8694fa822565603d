// The particle pass: every active particle system's particles (and trails) as instanced quads, added on top.
#pragma once

#include "render/GlFunctions.h"
#include "render/ShaderProgram.h"

namespace Quillo::Engine {
class Scene;
}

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
    const GlFunctions& _gl;
    ShaderProgram _program;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
};

}  // namespace Quillo::Render
