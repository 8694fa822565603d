/*
 * Generates boxes, spheres, tubes, turned profiles and extruded outlines as vertex and index
 * lists. Each mesh generator adds vertices with their outward normals first and then joins them
 * through AddTriangle, which picks the winding from those normals, so a wrong normal also turns
 * the face. Torus and TorusKnot only supply a closed curve to Tube, and Extrude fills its two
 * faces with the triangles from Triangulate. Hard edges repeat a position once for each adjoining
 * face, so that each face keeps its own normal.
 */
#include "engine/mesh/MeshPrimitives.h"

#include <cmath>
#include <numbers>

namespace Quillo::Engine {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

std::uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Winds the triangle so its face agrees with the normals of its corners (outwards).
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3& pa = mesh.vertices[a].position;
    const glm::vec3 face = glm::cross(mesh.vertices[b].position - pa, mesh.vertices[c].position - pa);
    // On a curved surface the three normals differ, so their sum decides; only the sign of the dot
    // product matters, not its length.
    const glm::vec3 normal = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    // With edges (1,0,0) and (0,1,0) the face is (0,0,1); corner normals of (0,0,-1) give -3, so b
    // and c change places.
    if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must follow one another round the quad, in either direction, because it is split
// along the diagonal from a to c.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

// A flat quad with one normal.
void AddFlatQuad(MeshData& mesh, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec3& normal) {
    // C++ does not fix the order in which these arguments are evaluated, so the vertex order may
    // vary, but each index still belongs to its own corner.
    AddQuad(mesh, AddVertex(mesh, a, normal), AddVertex(mesh, b, normal), AddVertex(mesh, c, normal),
            AddVertex(mesh, d, normal));
}

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The unit
// square from (0,0) through (1,0) gives the terms 0, 1, 1, 0 and so an area of 1.
float SignedArea(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

// Every face gets four vertices of its own, 24 in all, so the edges stay sharp.
MeshData MeshPrimitives::Box(const glm::vec3& center, const glm::vec3& size) {
    MeshData mesh;
    const glm::vec3 h = 0.5f * size;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = sign;
            // The two axes that span the face, in cyclic order: for axis 1 they are 2 and 0.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 corners[4];
            const float us[4] = {-1, 1, 1, -1};
            const float vs[4] = {-1, -1, 1, 1};
            for (int i = 0; i < 4; ++i) {
                glm::vec3 p(0.0f);
                p[axis] = sign * h[axis];
                p[u] = us[i] * h[u];
                p[v] = vs[i] * h[v];
                corners[i] = center + p;
            }
            AddFlatQuad(mesh, corners[0], corners[1], corners[2], corners[3], normal);
        }
    }
    return mesh;
}

MeshData MeshPrimitives::Sphere(const glm::vec3& center, const glm::vec3& radii, int segments, int rings) {
    MeshData mesh;
    for (int ring = 0; ring <= rings; ++ring) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // The last column repeats the first position, so the seam closes without wrapping indices;
        // each ring therefore holds segments + 1 vertices.
        for (int segment = 0; segment <= segments; ++segment) {
            const float phi = Tau * static_cast<float>(segment) / static_cast<float>(segments);
            const glm::vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            // Dividing by the radii gives the true normal of an ellipsoid: with radii (2,1,1) the
            // direction (0.71,0.71,0) becomes about (0.45,0.89,0). No radius may be zero.
            AddVertex(mesh, center + unit * radii, glm::normalize(unit / radii));
        }
    }
    const auto at = [segments](int ring, int segment) {
        return static_cast<std::uint32_t>(ring * (segments + 1) + segment);
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int segment = 0; segment < segments; ++segment) {
            // The first and last rings shrink to the poles, where one triangle of each cell would
            // have no area and is left out. With 16 segments and 8 rings that leaves 224
            // triangles.
            if (ring > 0) AddTriangle(mesh, at(ring, segment), at(ring + 1, segment), at(ring, segment + 1));
            if (ring < rings - 1)
                AddTriangle(mesh, at(ring, segment + 1), at(ring + 1, segment), at(ring + 1, segment + 1));
        }
    return mesh;
}

MeshData MeshPrimitives::Torus(float ringRadius, float tubeRadius, int segments, int sides) {
    return Tube(
        [ringRadius](float t) {
            return glm::vec3(ringRadius * std::cos(Tau * t), ringRadius * std::sin(Tau * t), 0.0f);
        },
        tubeRadius, segments, sides, true);
}

// The curve circles the z axis p times while it swings in and out q times. If p and q share a
// factor, it retraces the same path.
MeshData MeshPrimitives::TorusKnot(int p, int q, float radius, float tubeRadius, int segments, int sides) {
    const float fp = static_cast<float>(p);
    const float fq = static_cast<float>(q);
    return Tube(
        [=](float t) {
            const float angle = Tau * t;
            // Keeps the centre line between a third of the radius and the full radius from the z
            // axis; the tube's own thickness comes on top.
            const float r = radius * (2.0f + std::cos(fq * angle)) / 3.0f;
            return glm::vec3(r * std::cos(fp * angle), r * std::sin(fp * angle), -radius * std::sin(fq * angle) / 3.0f);
        },
        tubeRadius, segments, sides, true);
}

// Turns the profile round the y axis, x being the distance from the axis and y the height. The
// profile must not be empty, and neighbouring points must differ, or the normal has no direction.
MeshData MeshPrimitives::Lathe(const std::vector<glm::vec2>& profile, int segments) {
    MeshData mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec2 a = profile[i];
        const glm::vec2 b = profile[i + 1];
        const glm::vec2 along = b - a;
        // A quarter turn clockwise points outwards when the profile runs from bottom to top: an
        // upward step (0,1) gives (1,0).
        const glm::vec2 outward = glm::normalize(glm::vec2(along.y, -along.x));
        // Each band starts its own vertices, so the shading breaks at every profile point instead
        // of blending across it.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int segment = 0; segment <= segments; ++segment) {
            const float phi = Tau * static_cast<float>(segment) / static_cast<float>(segments);
            const glm::vec3 radial{std::cos(phi), 0.0f, std::sin(phi)};
            const glm::vec3 normal = glm::normalize(radial * outward.x + glm::vec3(0, outward.y, 0));
            AddVertex(mesh, radial * a.x + glm::vec3(0, a.y, 0), normal);
            AddVertex(mesh, radial * b.x + glm::vec3(0, b.y, 0), normal);
        }
        for (int segment = 0; segment < segments; ++segment) {
            const auto s = base + static_cast<std::uint32_t>(2 * segment);
            // A profile point on the axis makes one edge of the band a single point, so the
            // triangle resting on that edge is skipped.
            if (a.x > 0.0f) AddTriangle(mesh, s, s + 2, s + 1);
            if (b.x > 0.0f) AddTriangle(mesh, s + 1, s + 2, s + 3);
        }
    }
    // Flat caps where the profile ends away from the axis.
    for (const bool top : {false, true}) {
        const glm::vec2 end = top ? profile.back() : profile.front();
        // An end on the axis is already closed by its band.
        if (end.x <= 0.0f) continue;
        const glm::vec3 normal{0.0f, top ? 1.0f : -1.0f, 0.0f};
        const std::uint32_t centre = AddVertex(mesh, {0.0f, end.y, 0.0f}, normal);
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int segment = 0; segment <= segments; ++segment) {
            const float phi = Tau * static_cast<float>(segment) / static_cast<float>(segments);
            AddVertex(mesh, {end.x * std::cos(phi), end.y, end.x * std::sin(phi)}, normal);
        }
        for (int segment = 0; segment < segments; ++segment)
            AddTriangle(mesh, centre, base + static_cast<std::uint32_t>(segment),
                        base + static_cast<std::uint32_t>(segment + 1));
    }
    return mesh;
}

// Sweeps a circle along the curve, sampled at segments + 1 values from 0 to 1. A closed curve must
// end where it starts and needs at least three segments, or a tangent becomes zero.
MeshData MeshPrimitives::Tube(const std::function<glm::vec3(float)>& curve, float tubeRadius, int segments, int sides,
                              bool closed) {
    MeshData mesh;
    const auto sample = [&](int i) { return curve(static_cast<float>(i) / static_cast<float>(segments)); };
    std::vector<glm::vec3> points;
    for (int i = 0; i <= segments; ++i) points.push_back(sample(i));
    // Parallel-transported frames, so the tube does not twist.
    std::vector<glm::vec3> tangents(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // On a closed curve the last point repeats the first, so the neighbours are taken from
        // beyond the repeat: with 8 segments, points 0 and 8 both use 1 and 7. Open ends use their
        // one neighbour.
        const glm::vec3 next = i + 1 < points.size() ? points[i + 1] : (closed ? points[1] : points[i]);
        const glm::vec3 prev = i > 0 ? points[i - 1] : (closed ? points[points.size() - 2] : points[i]);
        tangents[i] = glm::normalize(next - prev);
    }
    glm::vec3 normal = glm::cross(tangents[0], glm::vec3(0, 0, 1));
    // A tangent along z makes the first cross product vanish, so the y axis stands in.
    if (glm::length(normal) < 1e-3f) normal = glm::cross(tangents[0], glm::vec3(0, 1, 0));
    normal = glm::normalize(normal);
    std::vector<glm::vec3> normals(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Removing the part along the new tangent turns the previous normal no more than needed;
        // this relies on visiting the points in order.
        if (i > 0) normal = glm::normalize(normal - tangents[i] * glm::dot(normal, tangents[i]));
        normals[i] = normal;
    }
    // The carried normal can come back at another angle than it started with. Reusing the first
    // one makes the end rings coincide, and the last segment takes up the difference.
    if (closed) normals.back() = normals.front();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 binormal = glm::cross(tangents[i], normals[i]);
        for (int side = 0; side <= sides; ++side) {
            const float phi = Tau * static_cast<float>(side) / static_cast<float>(sides);
            // Both frame vectors have unit length and are perpendicular, so this serves as the
            // surface normal as well as the offset direction.
            const glm::vec3 out = normals[i] * std::cos(phi) + binormal * std::sin(phi);
            AddVertex(mesh, points[i] + out * tubeRadius, out);
        }
    }
    const auto at = [sides](std::size_t i, int side) {
        return static_cast<std::uint32_t>(i * static_cast<std::size_t>(sides + 1) + static_cast<std::size_t>(side));
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        for (int side = 0; side < sides; ++side)
            AddQuad(mesh, at(i, side), at(i + 1, side), at(i + 1, side + 1), at(i, side + 1));
    if (!closed) {
        for (const bool last : {false, true}) {
            const std::size_t i = last ? points.size() - 1 : 0;
            const glm::vec3 capNormal = last ? tangents[i] : -tangents[i];
            // The caps get vertices of their own, because the wall's normals point sideways and
            // would round off the rim.
            const std::uint32_t centre = AddVertex(mesh, points[i], capNormal);
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            // The position is a reference into the vector being extended; AddVertex copies it into
            // a temporary vertex before push_back can move the storage.
            for (int side = 0; side <= sides; ++side) AddVertex(mesh, mesh.vertices[at(i, side)].position, capNormal);
            for (int side = 0; side < sides; ++side)
                AddTriangle(mesh, centre, base + static_cast<std::uint32_t>(side),
                            base + static_cast<std::uint32_t>(side + 1));
        }
    }
    return mesh;
}

// Returns index triples into the outline, which must run counter-clockwise without crossing
// itself. Six points give four triangles: three cut corners and the final rest; fewer than three
// points give none.
std::vector<std::uint32_t> MeshPrimitives::Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> remaining;
    for (std::size_t i = 0; i < outline.size(); ++i) remaining.push_back(static_cast<std::uint32_t>(i));
    // Ear clipping: cut off a convex corner with no other point inside, until a triangle is left.
    std::size_t guard = 0;
    // Every pass removes one corner or ends the loop, so the guard is only a second bound.
    while (remaining.size() > 3 && guard++ < outline.size() * outline.size()) {
        bool cut = false;
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const std::uint32_t ia = remaining[(i + remaining.size() - 1) % remaining.size()];
            const std::uint32_t ib = remaining[i];
            const std::uint32_t ic = remaining[(i + 1) % remaining.size()];
            const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            // Leaves out corners that bend inwards or are almost straight; on a clockwise outline
            // this would reject the convex corners instead.
            if (Cross(a, b, c) <= 1e-7f) continue;
            bool inside = false;
            for (const std::uint32_t other : remaining) {
                if (other == ia || other == ib || other == ic) continue;
                const glm::vec2 p = outline[other];
                // Points on an edge count as inside, so a cut does not run through another corner.
                if (Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            result.insert(result.end(), {ia, ib, ic});
            // Only the tip goes; its neighbours stay and form new corners. The scan then starts
            // again, since the positions have shifted.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        // No corner could be cut, as can happen with a crossing outline; the result keeps the
        // triangles found so far.
        if (!cut) break;
    }
    if (remaining.size() == 3) result.insert(result.end(), {remaining[0], remaining[1], remaining[2]});
    return result;
}

MeshData MeshPrimitives::Extrude(std::vector<glm::vec2> outline, float depth) {
    // Both Triangulate and the wall normals below count on counter-clockwise order; the outline is
    // taken by value so it can be reversed here.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    MeshData mesh;
    const float h = 0.5f * depth;
    const auto triangles = Triangulate(outline);
    // Both faces use the same triangles; AddTriangle reverses them for the side that faces
    // negative z.
    for (const float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec2& point : outline) AddVertex(mesh, {point, side * h}, {0.0f, 0.0f, side});
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
            AddTriangle(mesh, base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        const glm::vec2 edge = b - a;
        // A repeated point gives an edge without direction, which could not be normalized.
        if (glm::length(edge) < 1e-6f) continue;
        // A quarter turn clockwise leads out of a counter-clockwise outline: the bottom edge (1,0)
        // gives (0,-1).
        const glm::vec3 normal{glm::normalize(glm::vec2(edge.y, -edge.x)), 0.0f};
        AddFlatQuad(mesh, {a, -h}, {b, -h}, {b, h}, {a, h}, normal);
    }
    return mesh;
}

// Joins point i of the outer loop to point i of the inner one, so both need the same number of
// points and the same direction. Neighbouring points must differ, as each edge is normalized.
MeshData MeshPrimitives::ExtrudeRing(const std::vector<glm::vec2>& outer, const std::vector<glm::vec2>& inner,
                                     float depth) {
    MeshData mesh;
    const float h = 0.5f * depth;
    const std::size_t n = outer.size();
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 normal{0.0f, 0.0f, side};
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            AddFlatQuad(mesh, {outer[i], side * h}, {outer[j], side * h}, {inner[j], side * h}, {inner[i], side * h},
                        normal);
        }
    }
    // Only the outer loop is measured, and the result is applied to both.
    const bool counterClockwise = SignedArea(outer) > 0.0f;
    for (const bool isOuter : {true, false}) {
        const auto& loop = isOuter ? outer : inner;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 a = loop[i];
            const glm::vec2 b = loop[(i + 1) % n];
            glm::vec2 out = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
            if (!counterClockwise) out = -out;
            // The hole's wall faces its middle, away from the material, so its normal is the
            // reverse of the outer wall's.
            if (!isOuter) out = -out;
            AddFlatQuad(mesh, {a, -h}, {b, -h}, {b, h}, {a, h}, {out, 0.0f});
        }
    }
    return mesh;
}

}  // namespace Quillo::Engine
