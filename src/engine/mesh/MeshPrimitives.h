// Procedural solids the form meshes are made of: boxes, spheres, tori, knots, lathes, tubes, extrusions.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/mesh/MeshData.h"

namespace Quillo::Engine {

class MeshPrimitives {
public:
    static MeshData Box(const glm::vec3& center, const glm::vec3& size);
    static MeshData Sphere(const glm::vec3& center, const glm::vec3& radii, int segments = 48, int rings = 24);
    // A ring around the z axis (facing the track), with the tube's radius.
    static MeshData Torus(float ringRadius, float tubeRadius, int segments = 64, int sides = 24);
    // A (p, q) torus knot tube fitted in about the given radius.
    static MeshData TorusKnot(int p, int q, float radius, float tubeRadius, int segments = 256, int sides = 16);
    // A solid of revolution around the y axis; the profile is (radius, y) from bottom to top.
    static MeshData Lathe(const std::vector<glm::vec2>& profile, int segments = 48);
    // A tube along a curve sampled at t in [0, 1], capped at both ends unless closed.
    static MeshData Tube(const std::function<glm::vec3(float)>& curve, float tubeRadius, int segments, int sides,
                         bool closed);
    // A polygon in the xy plane (either winding, no holes) extruded along z, centred on z = 0.
    static MeshData Extrude(std::vector<glm::vec2> outline, float depth);
    // The band between two loops of the same point count in the xy plane, extruded along z.
    static MeshData ExtrudeRing(const std::vector<glm::vec2>& outer, const std::vector<glm::vec2>& inner, float depth);
    // Triangulates a simple polygon given counter-clockwise; returns index triples.
    static std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& outline);
};

}  // namespace Quillo::Engine
