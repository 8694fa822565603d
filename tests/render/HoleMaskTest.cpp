// The hole mask: a signed distance to the form's front silhouette, negative inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/RenderContract.h"
#include "engine/mesh/MeshPrimitives.h"
#include "forms/FigureShapes.h"
#include "render/HoleMask.h"
#include "render/materials/WallMaterialBinder.h"
#include "scene/FormMeshRecipes.h"

namespace Quillo::Render {
namespace {

float DistanceAt(const Engine::Texture& mask, float x, float y) {
    const float texel = HoleMask::Extent / HoleMask::Size;
    const int i = static_cast<int>((x + 0.5f * HoleMask::Extent) / texel);
    const int j = static_cast<int>((y + 0.5f * HoleMask::Extent) / texel);
    return HoleMask::Distance(mask.rgba[static_cast<std::size_t>(j * HoleMask::Size + i)]);
}

TEST(HoleMaskTest, MeasuresTheDistanceToTheSilhouettesEdgeOnBothSides) {
    // A 1 x 0.5 block off centre, so rows and columns cannot be swapped unnoticed.
    const auto mask = HoleMask::Build(Engine::MeshPrimitives::Box({0.2f, 0.1f, 0}, {1.0f, 0.5f, 2.0f}), "border/Test");
    ASSERT_EQ(mask->width, HoleMask::Size);
    ASSERT_EQ(mask->channels, 1);
    ASSERT_EQ(mask->rgba.size(), static_cast<std::size_t>(HoleMask::Size * HoleMask::Size));
    const float texel = HoleMask::Extent / HoleMask::Size;
    struct Case {
        float x, y, distance;
    };
    const Case cases[] = {
        {0.2f, 0.1f, -0.25f},  // the centre: a quarter from the long sides
        {0.2f, 0.45f, 0.1f},   // above
        {0.85f, 0.1f, 0.15f},  // right
        {-0.4f, 0.1f, 0.1f},   // left
        {0.2f, -0.35f, 0.2f},  // below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_NEAR(DistanceAt(*mask, c.x, c.y), c.distance, 1.5f * texel);
        EXPECT_EQ(HoleMask::Inside(*mask, c.x, c.y), c.distance < 0.0f);
    }
    // Far outside saturates rather than wrapping round.
    EXPECT_EQ(mask->rgba[0], 255);
    EXPECT_FALSE(HoleMask::Inside(*mask, 5.0f, 5.0f));
}

TEST(HoleMaskTest, AnEmptyMeshCutsNoHole) {
    const auto mask = HoleMask::Build(Engine::MeshData{}, "border/None");
    for (const std::uint8_t value : mask->rgba) ASSERT_GT(value, 128);
}

TEST(HoleMaskTest, EveryPairOfFormsCutsHolesThatDifferByAClearMargin) {
    // The hole as the panel cuts it: the silhouette grown by the hole's margin. Two forms whose holes differ in
    // fewer than a twentieth of the mask's texels read as the same hole at speed.
    const auto meshes = SceneSetup::FormMeshRecipes::Catalogue();
    struct Hole {
        std::string form;
        std::vector<bool> open;
    };
    std::vector<Hole> holes;
    for (std::int32_t value = 1; value <= Forms::InternalFormsMax; ++value) {
        const auto form = static_cast<Forms::InternalForms>(value);
        if (!Forms::FigureShapes::IsPlayable(form)) continue;
        const std::string name(Forms::ToString(form));
        const auto mask = HoleMask::Build(*meshes->Find(Engine::RenderContract::FigureMeshName(name)), name);
        Hole hole{name, std::vector<bool>(mask->rgba.size())};
        for (std::size_t i = 0; i < mask->rgba.size(); ++i)
            hole.open[i] = HoleMask::Distance(mask->rgba[i]) < WallMaterialBinder::HoleMargin;
        holes.push_back(std::move(hole));
    }
    ASSERT_EQ(holes.size(), 31u);
    const std::size_t least = HoleMask::Size * HoleMask::Size / 20;
    for (std::size_t a = 0; a < holes.size(); ++a)
        for (std::size_t b = a + 1; b < holes.size(); ++b) {
            std::size_t differing = 0;
            for (std::size_t i = 0; i < holes[a].open.size(); ++i) differing += holes[a].open[i] != holes[b].open[i];
            EXPECT_GE(differing, least) << holes[a].form << " and " << holes[b].form;
        }
}

}  // namespace
}  // namespace Quillo::Render
