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

private:
    const GlFunctions& _gl;
    GLuint _vao = 0;
    GLuint _buffers[2] = {0, 0};
    GLsizei _indexCount = 0;
};

}  // namespace Quillo::Render
