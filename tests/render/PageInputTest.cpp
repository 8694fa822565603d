// The page backend's plain parts: browser key names mapped to the portable ones, the canvas's capped size.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "render/CanvasFit.h"
#include "render/DomKeyNames.h"

namespace Quillo::Render {
namespace {

TEST(DomKeyNamesTest, MapsTheBrowsersNamesToThePortableOnes) {
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a"},
        {"Q", "q"},
        {"7", "7"},
        {" ", "space"},
        {"Spacebar", "space"},
        {"Enter", "return"},
        {"Escape", "escape"},
        {"Esc", "escape"},
        {"Backspace", "backspace"},
        {"ArrowLeft", "left"},
        {"Left", "left"},
        {"ArrowDown", "down"},
        {"Tab", "tab"},
        {"F1", "f1"},
        {"F11", "f11"},
        {"F12", "f12"},
        {"-", "-"},
        // Keys the game has no name for are dropped, not passed on half-named.
        {"F13", ""},
        {"F0", ""},
        {"Fx", ""},
        {"Shift", ""},
        {"Dead", ""},
        {"Unidentified", ""},
        {"", ""},
        {"\t", ""},
    };
    for (const auto& [dom, name] : cases) EXPECT_EQ(DomKeyNames::KeyName(dom), name) << "key " << dom;
}

TEST(CanvasFitTest, UsesThePixelRatioWithinItsCaps) {
    struct Case {
        double width, height, ratio;
        glm::ivec2 drawable;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {540, 960, 1.0, {540, 960}},
        {390, 844, 2.0, {780, 1688}},     // a phone at 2x
        {412, 915, 3.5, {824, 1830}},     // 3.5x is capped at 2x
        {1080, 1920, 2.0, {1080, 1920}},  // the long side is capped at 1920, shape kept
        {1280, 720, 2.0, {1920, 1080}},
        {540, 960, 0.5, {540, 960}},  // below 1 counts as 1
        {0, 0, 2.0, {2, 2}},          // a canvas not laid out yet still has a pixel
        {nan, 960, nan, {1, 960}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanvasFit::Drawable(c.width, c.height, c.ratio), c.drawable)
            << c.width << "x" << c.height << " at " << c.ratio;
}

}  // namespace
}  // namespace Quillo::Render
