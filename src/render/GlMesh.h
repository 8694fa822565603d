// A mesh uploaded to the GPU: vertex array, vertex and index buffers (position and normal per vertex).
#pragma once

#include "engine/mesh/MeshData.h"
#include "render/GlFunctions.h"

namespace Quillo::Render {

class GlMesh {
public:
    GlMesh(const GlFunctions& gl, const Engine::MeshData& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void Draw() const;
    GLsizei IndexCount() const { return _indexCount; }
    // The box round the mesh's vertices, in its own space.
    const glm::vec3& BoundsMin() const { return _boundsMin; }
    const glm::vec3& BoundsMax() const { return _boundsMax; }

private:
    const GlFunctions& _gl;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
    GLsizei _indexCount = 0;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

}  // namespace Quillo::Render
