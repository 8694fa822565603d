// A triangle mesh in memory: positions, normals and indices, wound counter-clockwise seen from outside.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace Quillo::Engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    // Adds another mesh moved by a transform (normals follow the rotation and scale).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
    // The enclosed volume: positive for a closed mesh wound outwards, negative for one turned inside out.
    double SignedVolume() const;
    // Reverses every triangle and normal, for meshes made the wrong way round.
    void FlipWinding();
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
};

}  // namespace Quillo::Engine
