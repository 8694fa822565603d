// Every shipped palette keeps its holes, HUD and form buttons readable: WCAG contrast ratios of at least 3 : 1, the
// bar for large text and for the parts of a picture that must be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ContentLoader.h"
#include "ui/common/UiBuild.h"

namespace Quillo::Content {
namespace {

constexpr float Least = 3.0f;

float Channel(float value) { return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f); }

float Luminance(const glm::vec4& color) {
    return 0.2126f * Channel(color.x) + 0.7152f * Channel(color.y) + 0.0722f * Channel(color.z);
}

float Contrast(const glm::vec4& a, const glm::vec4& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST(PaletteContrastTest, TheContrastRatioMatchesKnownPairs) {
    EXPECT_NEAR(Contrast({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 1e-3f);
    EXPECT_NEAR(Contrast({1, 1, 1, 1}, {1, 1, 1, 1}), 1.0f, 1e-6f);
    // #767676 on white is the well-known 4.54 : 1.
    EXPECT_NEAR(Contrast({1, 1, 1, 1}, glm::vec4(glm::vec3(118.0f / 255.0f), 1)), 4.54f, 0.01f);
}

TEST(PaletteContrastTest, EveryPaletteKeepsOutlinesHudAndButtonsReadable) {
    const auto content = LoadContent(DefaultContentDirectory());
    std::vector<Colors::ColorPallete> palettes = content.Palettes.StartPalettes;
    for (const auto& reward : content.Palettes.RewardPalettes) palettes.push_back(reward);
    ASSERT_EQ(palettes.size(), 14u);
    const UI::Build::Theme theme;
    // The near-miss caption stands over walls and sky of every colour, so it carries its own dark edge.
    EXPECT_GE(Contrast(theme.accent, theme.captionEdge), Least) << "caption on its edge";
    for (const auto& palette : palettes) {
        SCOPED_TRACE(palette.Name());
        // The hole's outline against every colour a wall's stripes can take, the standing-out wall's too.
        for (const auto& skin : {palette.WallSkinFirst(), palette.WallSkinSecond(), palette.WallSkinFirstSpecialColor(),
                                 palette.WallSkinSpecialColorSkinSecond()})
            EXPECT_GE(Contrast(palette.OutlineColor(), skin), Least) << "outline on a wall colour";
        // The HUD's white texts stand on the top quarter of the sky, which blends bottom to top.
        for (const float t : {0.75f, 0.875f, 1.0f})
            EXPECT_GE(Contrast(theme.text, glm::mix(palette.SkyboxSecond(), palette.SkyboxFirst(), t)), Least)
                << "HUD on the sky at height " << t;
        // The form buttons' pictures are drawn in the figure's colour on the button's.
        EXPECT_GE(Contrast(palette.FigureColor(), palette.FigurePanelColor()), Least) << "button picture";
        EXPECT_GE(Contrast(theme.text, palette.FigurePanelColor()), Least) << "button caption";
    }
}

}  // namespace
}  // namespace Quillo::Content
