/*
 * Copies a mesh's vertices and indices into GPU buffers once, at construction, and draws them as
 * indexed triangles from then on. The vertex array remembers the attribute layout and the index
 * buffer, so a draw needs just that one bind. Construction, drawing and destruction call GL, so
 * the context has to be current for them.
 */
#include "render/GlMesh.h"

#include <cstddef>

namespace Quillo::Render {

GlMesh::GlMesh(const GlFunctions& gl, const Engine::MeshData& mesh)
    : _gl(gl),
      _indexCount(static_cast<GLsizei>(mesh.indices.size())),
      _boundsMin(mesh.vertices.empty() ? glm::vec3(0.0f) : mesh.BoundsMin()),
      _boundsMax(mesh.vertices.empty() ? glm::vec3(0.0f) : mesh.BoundsMax()) {
    _gl.GenVertexArrays(1, &_vao);
    _gl.GenBuffers(2, _buffers);
    _gl.BindVertexArray(_vao);
    _gl.BindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Engine::MeshVertex)),
                   mesh.vertices.data(), GL_STATIC_DRAW);
    // This bind is recorded in the vertex array bound above, which is why Draw can pass a null
    // pointer, meaning offset 0 into this buffer.
    _gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    _gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                   mesh.indices.data(), GL_STATIC_DRAW);
    _gl.EnableVertexAttribArray(0);
    _gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Engine::MeshVertex),
                            BufferOffset(offsetof(Engine::MeshVertex, position)));
    _gl.EnableVertexAttribArray(1);
    _gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Engine::MeshVertex),
                            BufferOffset(offsetof(Engine::MeshVertex, normal)));
    _gl.BindVertexArray(0);
}

GlMesh::~GlMesh() {
    _gl.DeleteBuffers(2, _buffers);
    _gl.DeleteVertexArrays(1, &_vao);
}

void GlMesh::Draw() const {
    if (_indexCount == 0) return;
    _gl.BindVertexArray(_vao);
    _gl.DrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Quillo::Render
