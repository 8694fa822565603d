// A lazy texture paints once, on its first Get, for all copies of it.
#include <gtest/gtest.h>

#include "engine/LazyTexture.h"

namespace Quillo::Engine {
namespace {

TEST(LazyTextureTest, PaintsOnceOnTheFirstGetForEveryCopy) {
    int painted = 0;
    const LazyTexture lazy(LazyTexture::Painter([&painted] {
        ++painted;
        return std::make_shared<const Texture>();
    }));
    const LazyTexture copy = lazy;
    EXPECT_EQ(painted, 0);
    EXPECT_TRUE(copy.Pending());
    const auto& first = copy.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lazy.Get(), first);
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(lazy.Pending());
}

TEST(LazyTextureTest, AnEmptyOneGivesNoneAndAReadyOneItsTexture) {
    EXPECT_EQ(LazyTexture().Get(), nullptr);
    auto texture = std::make_shared<const Texture>();
    EXPECT_EQ(LazyTexture(texture).Get(), texture);
}

}  // namespace
}  // namespace Quillo::Engine
