// The form meshes: closed and wound outwards, smooth where round, and cut into the figure's shards.
#include <gtest/gtest.h>

#include "forms/FigureShapes.h"
#include "render/FormMeshes.h"
#include "render/MeshPrimitives.h"

namespace Quillo::Render {
namespace {

// Winding is checked twice, since the volume sums the whole mesh and could hide a few flipped
// triangles that the face-by-face count below still finds.
TEST(FormMeshesTest, EveryFormIsWoundOutwardsWithNormalsAgreeingWithItsFaces) {
    const FormMeshes meshes;
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<Forms::InternalForms>(value);
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const MeshData& mesh = meshes.Whole(form);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        EXPECT_GT(mesh.SignedVolume(), 0.05);
        int against = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product follows the index order and is not normalised, because only its
            // sign against the summed corner normals matters. A zero-area triangle gives 0 and is
            // not counted as against.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) ++against;
        }
        EXPECT_EQ(against, 0);
        // Every figure fits the 1.6-unit cube its hole and shards are laid out for.
        EXPECT_LE(glm::length(glm::max(glm::abs(mesh.BoundsMin()), glm::abs(mesh.BoundsMax()))), 1.2f * 1.733f);
    }
}

TEST(FormMeshesTest, AMeshTurnedInsideOutHasANegativeVolume) {
    // The second argument is the full size, not the half size, so the volume is 1 * 2 * 3 = 6.
    // Flipping the winding changes its sign and nothing else, which is what the positive volume
    // check on the forms relies on.
    MeshData box = MeshPrimitives::Box({0, 0, 0}, {1, 2, 3});
    EXPECT_NEAR(box.SignedVolume(), 6.0, 1e-6);
    box.FlipWinding();
    EXPECT_NEAR(box.SignedVolume(), -6.0, 1e-6);
}

TEST(FormMeshesTest, RoundFormsHaveEnoughSegmentsNotToLookFaceted) {
    const FormMeshes meshes;
    // A grid of 48 by 24 quads has 2304 triangles. At each pole the quads shrink to single
    // triangles, which takes off 2 * 48 and leaves 2208. The torus and the knot close on
    // themselves and have no poles, so nothing is taken off theirs.
    EXPECT_GE(meshes.Whole(Forms::InternalForms::Sphere).TriangleCount(), 48u * 24u * 2u - 2u * 48u);
    EXPECT_GE(meshes.Whole(Forms::InternalForms::Torus).TriangleCount(), 64u * 24u * 2u);
    EXPECT_GE(meshes.Whole(Forms::InternalForms::TorusKnot).TriangleCount(), 256u * 16u * 2u);
}

TEST(FormMeshesTest, ShardsShareOutTheWholeMeshNearTheirBoxes) {
    FormMeshes meshes;
    for (const auto form : {Forms::InternalForms::Cube, Forms::InternalForms::Sphere, Forms::InternalForms::TorusKnot,
                            Forms::InternalForms::Star}) {
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const auto boxes = Forms::FigureShapes::Get(form);
        std::size_t triangles = 0;
        for (std::size_t shard = 0; shard < boxes.size(); ++shard) {
            const MeshData* piece = meshes.Shard(form, shard);
            ASSERT_NE(piece, nullptr);
            triangles += piece->TriangleCount();
            // In the shard's own space its vertices sit around its origin, not around the figure's.
            if (piece->TriangleCount() > 0) {
                const glm::vec3 centre = 0.5f * (piece->BoundsMin() + piece->BoundsMax());
                // The middle of the piece may lie off the origin by half the box's diagonal plus
                // 0.6, as whole triangles can reach past the box they are assigned to.
                EXPECT_LT(glm::length(centre), 0.6f + glm::length(0.5f * boxes[shard].size));
            }
        }
        // A triangle dropped at a cut, or given to two shards, would change this sum.
        EXPECT_EQ(triangles, meshes.Whole(form).TriangleCount());
        EXPECT_EQ(meshes.Shard(form, boxes.size()), nullptr);
    }
    EXPECT_EQ(meshes.Shard(Forms::InternalForms::None, 0), nullptr);
    EXPECT_EQ(meshes.Shard(static_cast<Forms::InternalForms>(99), 0), nullptr);
}

TEST(FormMeshesTest, TriangulationCoversAConcavePolygon) {
    // An L: area 3 in unit squares, with a reflex corner.
    const std::vector<glm::vec2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const auto triangles = MeshPrimitives::Triangulate(outline);
    // A simple polygon of n corners splits into n - 2 triangles: 6 corners give 4 triangles, so 12
    // indices.
    ASSERT_EQ(triangles.size(), 12u);
    float area = 0.0f;
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec2 a = outline[triangles[i]], b = outline[triangles[i + 1]], c = outline[triangles[i + 2]];
        // Twice the signed area, positive when the triangle runs counter-clockwise like the
        // outline. For (0,0), (2,0), (2,1) it is 2 * 1 - 0 * 2 = 2, an area of 1.
        const float twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        EXPECT_GT(twice, 0.0f);
        area += 0.5f * twice;
    }
    EXPECT_NEAR(area, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace Quillo::Render
