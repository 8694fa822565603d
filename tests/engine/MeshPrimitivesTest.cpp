// The solids the game's meshes are made of, and the catalogue that hands them to the renderer by name.
#include <gtest/gtest.h>

#include "engine/mesh/MeshCatalogue.h"
#include "engine/mesh/MeshPrimitives.h"

namespace Quillo::Engine {
namespace {

// The sign comes from the order of each triangle's corners, so it shows whether the faces point
// outwards. The size does not change: 1 x 2 x 3 gives 6, then -6.
TEST(MeshPrimitivesTest, AMeshTurnedInsideOutHasANegativeVolume) {
    MeshData box = MeshPrimitives::Box({0, 0, 0}, {1, 2, 3});
    EXPECT_NEAR(box.SignedVolume(), 6.0, 1e-6);
    box.FlipWinding();
    EXPECT_NEAR(box.SignedVolume(), -6.0, 1e-6);
}

TEST(MeshPrimitivesTest, TriangulationCoversAConcavePolygon) {
    // An L: area 3 in unit squares, with a reflex corner.
    const std::vector<glm::vec2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto triangles = MeshPrimitives::Triangulate(outline);
    // A simple polygon with n corners splits into n - 2 triangles: 6 corners give 4 triangles,
    // which is 12 indices.
    ASSERT_EQ(triangles.size(), 12u);
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec2 a = outline[triangles[i]], b = outline[triangles[i + 1]], c = outline[triangles[i + 2]];
        // Twice the signed area, positive when the corners run counter-clockwise like the outline.
        // With no negative terms to cancel out, the sum of 3 cannot hide a flipped triangle.
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(twice, 0.0f);
        area += 0.5f * twice;
    }
    EXPECT_NEAR(area, 3.0f, 1e-5f);
}

TEST(MeshCatalogueTest, AMadeMeshIsMadeOnItsFirstRequestOnlyAndMayReadTheOthers) {
    MeshCatalogue meshes;
    meshes.Add("box", MeshPrimitives::Box({0, 0, 0}, {1, 1, 1}));
    int made = 0;
    meshes.AddMade("half", [&made](MeshCatalogue& catalogue) {
        ++made;
        // Copies the box, so cutting the copy leaves the catalogue's mesh whole. The maker calls
        // Find while another Find is still running.
        MeshData half = *catalogue.Find("box");
        // A box has 12 triangles, or 36 indices; half of them make the 6 triangles expected below.
        half.indices.resize(half.indices.size() / 2);
        return half;
    });
    EXPECT_TRUE(meshes.Contains("half"));
    // Asking whether the name exists must not make the mesh.
    EXPECT_EQ(made, 0);
    const MeshData* first = meshes.Find("half");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TriangleCount(), 6u);
    EXPECT_EQ(meshes.Find("half"), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(meshes.Find("nothing"), nullptr);
    EXPECT_FALSE(meshes.Contains("nothing"));
}

}  // namespace
}  // namespace Quillo::Engine
