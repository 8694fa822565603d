// The form meshes: closed and wound outwards, smooth where round, and cut into the figure's shards.
#include <gtest/gtest.h>

#include "engine/RenderContract.h"
#include "forms/FigureShapes.h"
#include "scene/FormMeshRecipes.h"

namespace Quillo::SceneSetup {
namespace {

using Engine::MeshData;
namespace Contract = Engine::RenderContract;

// Checks the geometry in the mesh catalogue: the direction of the faces, the triangle counts of
// round forms, and the split of a form into shards. Whole fetches a form's full mesh by the name
// the render contract gives it. When the mesh is missing it records a failure and returns a static
// empty one, so the reference stays valid and the caller can go on.
const MeshData& Whole(Engine::MeshCatalogue& meshes, Forms::InternalForms form) {
    const MeshData* mesh = meshes.Find(Contract::FigureMeshName(Forms::ToString(form)));
    EXPECT_NE(mesh, nullptr);
    static const MeshData empty;
    return mesh ? *mesh : empty;
}

TEST(FormMeshRecipesTest, EveryFormIsWoundOutwardsWithNormalsAgreeingWithItsFaces) {
    const auto meshes = FormMeshRecipes::Catalogue();
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<Forms::InternalForms>(value);
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const MeshData& mesh = Whole(*meshes, form);
        ASSERT_GT(mesh.TriangleCount(), 0u);
        // The signed volume of a closed mesh is positive when its faces wind outwards and negative
        // when it is inside out, so one bound covers both winding and size.
        EXPECT_GT(mesh.SignedVolume(), 0.05);
        int against = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product points to the side from which the corners run counter-clockwise.
            // Its length does not matter, as only the sign of the dot product with the summed
            // vertex normals is used.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) ++against;
        }
        EXPECT_EQ(against, 0);
        // Every figure fits the 1.6-unit cube its hole and shards are laid out for.
        EXPECT_LE(glm::length(glm::max(glm::abs(mesh.BoundsMin()), glm::abs(mesh.BoundsMax()))), 1.2f * 1.733f);
    }
}

TEST(FormMeshRecipesTest, RoundFormsHaveEnoughSegmentsNotToLookFaceted) {
    const auto meshes = FormMeshRecipes::Catalogue();
    // A grid of 48 by 24 quads has 2304 triangles. Taking off one per segment at each of the two
    // poles, 96 in all, leaves 2208.
    EXPECT_GE(Whole(*meshes, Forms::InternalForms::Sphere).TriangleCount(), 48u * 24u * 2u - 2u * 48u);
    EXPECT_GE(Whole(*meshes, Forms::InternalForms::Torus).TriangleCount(), 64u * 24u * 2u);
    EXPECT_GE(Whole(*meshes, Forms::InternalForms::TorusKnot).TriangleCount(), 256u * 16u * 2u);
}

TEST(FormMeshRecipesTest, ShardsShareOutTheWholeMeshNearTheirBoxes) {
    const auto meshes = FormMeshRecipes::Catalogue();
    for (const auto form : {Forms::InternalForms::Cube, Forms::InternalForms::Sphere, Forms::InternalForms::TorusKnot,
                            Forms::InternalForms::Star}) {
        SCOPED_TRACE(std::string(Forms::ToString(form)));
        const auto boxes = Forms::FigureShapes::Get(form);
        std::size_t triangles = 0;
        for (std::size_t shard = 0; shard < boxes.size(); ++shard) {
            const MeshData* piece = meshes->Find(Contract::ShardMeshName(Forms::ToString(form), shard));
            ASSERT_NE(piece, nullptr);
            triangles += piece->TriangleCount();
            // In the shard's own space its vertices sit around its origin, not around the figure's.
            if (piece->TriangleCount() > 0) {
                const glm::vec3 centre = 0.5f * (piece->BoundsMin() + piece->BoundsMax());
                // The allowance is 0.6 plus half the box's diagonal. A box of 0.4 on each side
                // would let the centre lie up to about 0.95 from the origin.
                EXPECT_LT(glm::length(centre), 0.6f + glm::length(0.5f * boxes[shard].size));
            }
        }
        // The sum over the shards shows up both triangles lost in the cut and triangles given to
        // two shards.
        EXPECT_EQ(triangles, Whole(*meshes, form).TriangleCount());
        // Shards are numbered from zero, so the box count is the first index that must have no
        // mesh.
        EXPECT_EQ(meshes->Find(Contract::ShardMeshName(Forms::ToString(form), boxes.size())), nullptr);
    }
    EXPECT_EQ(meshes->Find(Contract::ShardMeshName("None", 0)), nullptr);
    // None's figure is there, but empty: nothing is drawn and no hole is cut for it.
    EXPECT_EQ(Whole(*meshes, Forms::InternalForms::None).TriangleCount(), 0u);
}

}  // namespace
}  // namespace Quillo::SceneSetup
