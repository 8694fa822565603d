/*
 * Merges, measures and reverses indexed triangle meshes, reading the indices in threes and
 * ignoring an incomplete last group.
 */
#include "engine/mesh/MeshData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Quillo::Engine {

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns
    // (1,1,0) towards (0.5,1,0). The transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // Mirroring reverses the winding, so the last two corners of each triangle are swapped below
    // to undo it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (const MeshVertex& vertex : other.vertices)
        vertices.push_back(
            {glm::vec3(transform * glm::vec4(vertex.position, 1.0f)), glm::normalize(normalMatrix * vertex.normal)});
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

double MeshData::SignedVolume() const {
    double volume = 0.0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const glm::dvec3 a = vertices[indices[i]].position;
        const glm::dvec3 b = vertices[indices[i + 1]].position;
        const glm::dvec3 c = vertices[indices[i + 2]].position;
        // Six times the signed volume of the tetrahedron from the origin to this triangle; on a
        // closed mesh the parts outside cancel.
        volume += glm::dot(a, glm::cross(b, c));
    }
    return volume / 6.0;
}

void MeshData::FlipWinding() {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    for (MeshVertex& vertex : vertices) vertex.normal = -vertex.normal;
}

glm::vec3 MeshData::BoundsMin() const {
    // An empty mesh returns this start value, which leaves its minimum above its maximum.
    glm::vec3 low(std::numeric_limits<float>::max());
    for (const MeshVertex& vertex : vertices) low = glm::min(low, vertex.position);
    return low;
}

glm::vec3 MeshData::BoundsMax() const {
    glm::vec3 high(std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : vertices) high = glm::max(high, vertex.position);
    return high;
}

}  // namespace Quillo::Engine
