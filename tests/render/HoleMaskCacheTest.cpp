// Kept hole masks: the same mask from the cache as built, and a changed figure is cut again, never a stale mask.
#include <gtest/gtest.h>

#include "engine/mesh/MeshPrimitives.h"
#include "render/HoleMask.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Render::Testing {
namespace {

TEST(HoleMaskCache, AKeptMaskIsTheBuiltOneAndAChangedMeshIsCutAgain) {
    Quillo::Tests::TemporaryDirectory dir;
    const Engine::StartupCache cache(dir / "cache");
    const auto small = Engine::MeshPrimitives::Box({0, 0, 0}, {0.8f, 0.8f, 0.8f});
    const auto built = HoleMask::Build(small, "border/Cube");
    const auto first = HoleMask::Build(small, "border/Cube", cache);
    EXPECT_TRUE(first->rgba == built->rgba);
    ASSERT_TRUE(std::filesystem::exists(cache.FileOf("mask-border/Cube")));
    const auto kept = HoleMask::Build(small, "border/Cube", cache);
    EXPECT_TRUE(kept->rgba == built->rgba);
    EXPECT_EQ(kept->name, "border/Cube");
    EXPECT_EQ(kept->width, HoleMask::Size);
    EXPECT_EQ(kept->channels, 1);

    // The same name for a larger figure: its own mask, not the kept one.
    const auto large = Engine::MeshPrimitives::Box({0, 0, 0}, {1.4f, 1.4f, 0.8f});
    const auto changed = HoleMask::Build(large, "border/Cube", cache);
    EXPECT_TRUE(changed->rgba == HoleMask::Build(large, "border/Cube")->rgba);
    EXPECT_TRUE(HoleMask::Inside(*changed, 0.6f, 0.6f));
    EXPECT_FALSE(HoleMask::Inside(*kept, 0.6f, 0.6f));
}

}  // namespace
}  // namespace Quillo::Render::Testing
