// The colour-blind-safe hole outline against the shipped palettes' wall skins.
#include <gtest/gtest.h>

#include <vector>

#include "content/ContentLoader.h"
#include "engine/ColorContrast.h"

namespace Quillo::Tests {
namespace {

namespace Contrast = Engine::ColorContrast;

// Ratio takes its colours in either order: with black first the result is still 21, from (1 +
// 0.05) / (0 + 0.05), not its inverse. Equal colours give 1, the lowest possible value.
TEST(HoleOutlineContrast, TheRatioMatchesTheGuidelinesFigures) {
    EXPECT_NEAR(Contrast::Ratio(glm::vec3(0.0f), glm::vec3(1.0f)), 21.0f, 1e-3f);
    EXPECT_NEAR(Contrast::Ratio(glm::vec3(0.5f), glm::vec3(0.5f)), 1.0f, 1e-6f);
    // #777777 on white is the well-known 4.48 : 1.
    EXPECT_NEAR(Contrast::Ratio(glm::vec3(119.0f / 255.0f), glm::vec3(1.0f)), 4.48f, 0.01f);
}

TEST(HoleOutlineContrast, EveryPalettesSkinsHaveALineOfAtLeastFourAndAHalfToOne) {
    const auto content = Content::LoadContent(Content::DefaultContentDirectory());
    std::vector<const Colors::ColorPallete*> palettes;
    // Only pointers are collected, so content has to stay alive and unchanged until the loop below
    // is done.
    for (const auto& palette : content.Palettes.StartPalettes) palettes.push_back(&palette);
    for (const auto& palette : content.Palettes.RewardPalettes) palettes.push_back(&palette);
    // Without this the loop would run zero times and the test would pass having checked nothing.
    ASSERT_FALSE(palettes.empty());
    for (const auto* palette : palettes) {
        // The plain skins and the special walls' skins both carry holes.
        const struct {
            glm::vec3 first, second;
        } skins[] = {
            {glm::vec3(palette->WallSkinFirst()), glm::vec3(palette->WallSkinSecond())},
            {glm::vec3(palette->WallSkinFirstSpecialColor()), glm::vec3(palette->WallSkinSpecialColorSkinSecond())}};
        // One outline serves both skins of a pair, so it is chosen once and must reach 4.5 against
        // each of them.
        for (const auto& skin : skins) {
            const auto outline = Contrast::HoleOutlineFor(skin.first, skin.second);
            EXPECT_GE(Contrast::OutlineContrast(outline, skin.first), 4.5f) << palette->Name();
            EXPECT_GE(Contrast::OutlineContrast(outline, skin.second), 4.5f) << palette->Name();
            // Its two lines tell apart from each other whatever lies behind the hole.
            EXPECT_GE(Contrast::Ratio(outline.wallSide, outline.holeSide), 20.0f) << palette->Name();
        }
    }
}

// Exact equality holds because the lines are pure black and pure white. Grey 0.75 has about 11.4 :
// 1 against black but only 1.8 : 1 against white, so black goes beside the wall; for grey 0.2 it
// is the other way round.
TEST(HoleOutlineContrast, TheLineBesideTheWallIsTheOneThatStandsOutAgainstBothSkins) {
    const auto light = Contrast::HoleOutlineFor(glm::vec3(0.92f), glm::vec3(0.75f));
    EXPECT_EQ(light.wallSide, glm::vec3(0.0f));
    const auto dark = Contrast::HoleOutlineFor(glm::vec3(0.05f), glm::vec3(0.2f));
    EXPECT_EQ(dark.wallSide, glm::vec3(1.0f));
}

}  // namespace
}  // namespace Quillo::Tests
