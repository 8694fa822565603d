// The names the game builds and the renderer reads back: frame shapes from mesh names, and the name builders.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/RenderContract.h"

namespace Contract = Quillo::Engine::RenderContract;
using Contract::FrameShape;

namespace {

// The match is on the whole name. "frame/Circles" is one letter too long and "frame/Circ" two too
// short, so comparing only the beginning, in either direction, would wrongly accept one of them. A
// known shape without the "frame/" prefix, or under another one, gives None as well.
TEST(RenderContract, AFrameMeshNameGivesItsShapeAndEveryOtherNameNone) {
    const struct {
        std::string_view mesh;
        FrameShape shape;
    } cases[] = {
        {"frame/Rectangle", FrameShape::Rectangle},
        {"frame/Rhombus", FrameShape::Rhombus},
        {"frame/Circle", FrameShape::Circle},
        {"frame/", FrameShape::None},
        {"frame/Circles", FrameShape::None},
        {"frame/Circ", FrameShape::None},
        {"panel/Circle", FrameShape::None},
        {"Circle", FrameShape::None},
        {"", FrameShape::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Contract::FrameShapeOfMesh(c.mesh), c.shape) << c.mesh;
}

TEST(RenderContract, NameBuildersJoinThePrefixAndTheParts) {
    EXPECT_EQ(Contract::ShardMeshName("Cube", 3), "shard/Cube/3");
    EXPECT_EQ(Contract::PanelMeshName("Torus"), "panel/Torus");
    EXPECT_EQ(Contract::FrameMeshName("Circle"), "frame/Circle");
    EXPECT_EQ(Contract::BorderTextureName("A"), "border/A");
    EXPECT_EQ(Contract::DefaultSkinName("panel"), "skin/Default/panel");
    EXPECT_EQ(Contract::SkinTextureName("Bricks", "Rhombus"), "skin/Bricks/Rhombus");
    // Builder and reader must agree on the prefix and the spelling of the shape; changing only one
    // of them breaks this round trip.
    EXPECT_EQ(Contract::FrameShapeOfMesh(Contract::FrameMeshName("Rhombus")), FrameShape::Rhombus);
}

}  // namespace
