// The wall panel's two drawn parts tile its shape exactly, the hole's square alone covering the mask.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/PanelMeshes.h"

namespace Quillo::Render {
namespace {

namespace Contract = Engine::RenderContract;
using Contract::FrameShape;

// The area of the triangles on the panel's front (facing -z), and whether each is wound to face its normal.
struct FrontFaces {
    double area = 0.0;
    bool woundOutwards = true;
    bool insideHoleSquare = false;
    bool outsideHoleSquare = false;
};

FrontFaces FrontOf(const Engine::MeshData& mesh) {
    FrontFaces faces;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        if (a.normal.z > -0.5f) continue;
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        faces.woundOutwards = faces.woundOutwards && glm::dot(face, a.normal) > 0.0f;
        faces.area += 0.5 * glm::length(face);
        const glm::vec2 centre = glm::vec2(a.position + b.position + c.position) / 3.0f;
        const bool inside = std::max(std::abs(centre.x), std::abs(centre.y)) < PanelMeshes::HoleSquareHalf;
        (inside ? faces.insideHoleSquare : faces.outsideHoleSquare) = true;
    }
    return faces;
}

TEST(PanelMeshesTest, TheOutsidePartAndTheHoleSquareTileThePanelOfEachFrameShape) {
    const double half = Contract::PanelHalfSize;
    // The circle frame's inner edge is its 96-sided loop.
    const double circle = 0.5 * 96 * half * half * std::sin(2.0 * std::numbers::pi / 96);
    const struct {
        FrameShape shape;
        double area;
    } cases[] = {{FrameShape::None, 4 * half * half},
                 {FrameShape::Rectangle, 4 * half * half},
                 {FrameShape::Rhombus, 2 * half * half},
                 {FrameShape::Circle, circle}};
    const double side = 2.0 * PanelMeshes::HoleSquareHalf;
    for (const auto& c : cases) {
        const auto name = static_cast<int>(c.shape);
        const Engine::MeshData squareMesh = PanelMeshes::HoleSquare(c.shape);
        const FrontFaces square = FrontOf(squareMesh);
        EXPECT_NEAR(square.area, side * side, 1e-3) << name;
        EXPECT_TRUE(square.woundOutwards) << name;
        EXPECT_FALSE(square.outsideHoleSquare) << name;
        const Engine::MeshData mesh = PanelMeshes::Outside(c.shape);
        const FrontFaces outside = FrontOf(mesh);
        EXPECT_NEAR(outside.area + square.area, c.area, 1e-3) << name;
        EXPECT_TRUE(outside.woundOutwards) << name;
        EXPECT_FALSE(outside.insideHoleSquare) << name << ": the outside part covers the hole's square";
        // The two parts meet vertex to vertex: every corner of the square's edge is a corner of the outside part.
        for (const auto& corner : squareMesh.vertices) {
            const glm::vec2 p(corner.position);
            if (std::max(std::abs(p.x), std::abs(p.y)) < PanelMeshes::HoleSquareHalf - 1e-4f) continue;
            const bool shared = std::any_of(mesh.vertices.begin(), mesh.vertices.end(),
                                            [&](const auto& v) { return v.position == corner.position; });
            EXPECT_TRUE(shared) << name << ": no outside corner at " << p.x << "," << p.y;
        }
        // Nothing reaches past the frame's inner edge.
        for (const auto& vertex : mesh.vertices) {
            const glm::vec2 p(vertex.position);
            const float reach = c.shape == FrameShape::Rhombus  ? std::abs(p.x) + std::abs(p.y)
                                : c.shape == FrameShape::Circle ? glm::length(p)
                                                                : std::max(std::abs(p.x), std::abs(p.y));
            EXPECT_LE(reach, half + 1e-4) << name;
        }
    }
}

}  // namespace
}  // namespace Quillo::Render
