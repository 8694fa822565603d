#include "render/PanelMeshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/mesh/MeshPrimitives.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;
using Engine::MeshData;

// Points round the circle frame's loops; the panel inside it meets its inner edge with as many.
constexpr int CircleLoopPoints = 96;
// Points round a square or rhombus panel's loops: the corners of both the hole's square and the rhombus (every
// eighth of a turn), and the middle of each edge between them.
constexpr int StraightLoopPoints = 16;
// Bands between the hole's square and the panel's edge, and from the square's centre to its edge: with the
// points round them, fine enough that lighting and fog worked out per vertex match the per-pixel values (screenshots
// differ by under 0.02 of a level in 255), coarse enough that the vertices cost no time.
constexpr int OutsideBands = 1;
constexpr int SquareBands = 1;
// Pieces each straight edge of a rectangle or rhombus frame is cut into.
constexpr int FrameEdgePieces = 2;

int LoopPointsOf(Contract::FrameShape shape) {
    return shape == Contract::FrameShape::Circle ? CircleLoopPoints : StraightLoopPoints;
}

float AngleOf(int i, Contract::FrameShape shape) {
    const int points = LoopPointsOf(shape);
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % points) / static_cast<float>(points);
}

std::uint32_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Two triangles, each wound so that it faces the way its corners' normals point; one with no area (at the centre
// of a ring) is left out.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    for (const auto& [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
        const glm::vec3& origin = mesh.vertices[p].position;
        const glm::vec3 face = glm::cross(mesh.vertices[q].position - origin, mesh.vertices[r].position - origin);
        if (glm::dot(face, face) < 1e-12f) continue;
        if (glm::dot(face, mesh.vertices[p].normal) < 0.0f)
            mesh.indices.insert(mesh.indices.end(), {p, r, q});
        else
            mesh.indices.insert(mesh.indices.end(), {p, q, r});
    }
}

// The panel's edge at an angle round its centre: the inner edge of the frame of that shape.
glm::vec2 EdgeAt(Contract::FrameShape shape, float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    const float half = Contract::PanelHalfSize;
    switch (shape) {
        case Contract::FrameShape::Rhombus: return direction * (half / (std::abs(direction.x) + std::abs(direction.y)));
        case Contract::FrameShape::Circle: return direction * half;
        default: return direction * (half / std::max(std::abs(direction.x), std::abs(direction.y)));
    }
}

glm::vec2 SquareAt(float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    return direction * (PanelMeshes::HoleSquareHalf / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// One face (z = side * half the panel's thickness, facing that way) of a ring of bands round the panel's centre:
// point(i, t) is the i-th of the points round it at t from the band's inner edge (0) to its outer edge (1).
template <class Point>
void AddRadialBands(MeshData& mesh, int points, int bands, float side, const Point& point) {
    const float h = 0.5f * Contract::PanelThickness;
    const int rows = bands + 1;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int i = 0; i < points; ++i)
        for (int band = 0; band < rows; ++band)
            AddVertex(mesh, {point(i, static_cast<float>(band) / static_cast<float>(bands)), side * h},
                      {0.0f, 0.0f, side});
    const auto at = [&](int i, int band) { return first + static_cast<std::uint32_t>((i % points) * rows + band); };
    for (int i = 0; i < points; ++i)
        for (int band = 0; band < bands; ++band)
            AddQuad(mesh, at(i, band), at(i + 1, band), at(i + 1, band + 1), at(i, band + 1));
}

// A loop cut into equal pieces along each of its straight edges.
std::vector<glm::vec2> Subdivided(const std::vector<glm::vec2>& corners, int pieces) {
    std::vector<glm::vec2> loop;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i];
        const glm::vec2 b = corners[(i + 1) % corners.size()];
        for (int k = 0; k < pieces; ++k) loop.push_back(a + (b - a) * (static_cast<float>(k) / pieces));
    }
    return loop;
}

std::vector<glm::vec2> RegularLoop(int count, float radius) {
    std::vector<glm::vec2> loop;
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        loop.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return loop;
}

std::vector<glm::vec2> SquareLoop(float half) { return {{half, half}, {-half, half}, {-half, -half}, {half, -half}}; }

}  // namespace

MeshData PanelMeshes::Outside(Contract::FrameShape shape) {
    MeshData mesh;
    const int points = LoopPointsOf(shape);
    for (const float side : {-1.0f, 1.0f})
        AddRadialBands(mesh, points, OutsideBands, side, [shape](int i, float t) {
            const glm::vec2 inner = SquareAt(AngleOf(i, shape));
            return inner + (EdgeAt(shape, AngleOf(i, shape)) - inner) * t;
        });
    // A square panel's edge shows where no frame covers it; a rhombus or circle panel's lies inside its frame.
    if (shape == Contract::FrameShape::Rhombus || shape == Contract::FrameShape::Circle) return mesh;
    const float h = 0.5f * Contract::PanelThickness;
    for (int i = 0; i < points; ++i) {
        const glm::vec2 a = EdgeAt(shape, AngleOf(i, shape));
        const glm::vec2 b = EdgeAt(shape, AngleOf(i + 1, shape));
        // The loop runs counter-clockwise, so outwards is to the right of each edge.
        const glm::vec3 out(glm::normalize(glm::vec2(b.y - a.y, a.x - b.x)), 0.0f);
        AddQuad(mesh, AddVertex(mesh, {a, -h}, out), AddVertex(mesh, {b, -h}, out), AddVertex(mesh, {b, h}, out),
                AddVertex(mesh, {a, h}, out));
    }
    return mesh;
}

MeshData PanelMeshes::HoleSquare(Contract::FrameShape shape) {
    MeshData mesh;
    // Spokes from the centre to the same points of the square's edge as the outside part's inner loop, so the two
    // meet vertex to vertex, with no crack between them.
    for (const float side : {-1.0f, 1.0f})
        AddRadialBands(mesh, LoopPointsOf(shape), SquareBands, side,
                       [shape](int i, float t) { return SquareAt(AngleOf(i, shape)) * t; });
    return mesh;
}

MeshData PanelMeshes::Frame(Contract::FrameShape shape) {
    using Engine::MeshPrimitives;
    const float inner = Contract::PanelHalfSize;
    switch (shape) {
        case Contract::FrameShape::Rhombus:
            return MeshPrimitives::ExtrudeRing(Subdivided(RegularLoop(4, inner + 0.5f), FrameEdgePieces),
                                               Subdivided(RegularLoop(4, inner), FrameEdgePieces), FrameDepth);
        case Contract::FrameShape::Circle:
            return MeshPrimitives::ExtrudeRing(RegularLoop(CircleLoopPoints, inner + 0.35f),
                                               RegularLoop(CircleLoopPoints, inner), FrameDepth);
        default:
            return MeshPrimitives::ExtrudeRing(Subdivided(SquareLoop(inner + 0.35f), FrameEdgePieces),
                                               Subdivided(SquareLoop(inner), FrameEdgePieces), FrameDepth);
    }
}

}  // namespace Quillo::Render
