// Where the window opens, decided against stubbed display bounds: first size, remembered placements, borders.
#include <gtest/gtest.h>

#include "render/WindowPlacement.h"

namespace Quillo::Render {
namespace {

// A 1366 x 768 laptop screen with a 30 px task bar, and a title bar of 37 px.
const DesktopRect Laptop{{0, 0}, {1366, 738}};
// Only the top edge has a thickness, so a frame is 37 px taller than the placement's size and
// exactly as wide.
const WindowBorders TitleBar{37, 0, 0, 0};

// The placement's size excludes the borders while its position is the frame's outer corner, so the
// borders are added to the size alone. Touching an edge counts as inside: at y 0 on the laptop, a
// height of 701 plus 37 ends exactly at 738 and passes.
bool FrameInside(const WindowPlacement& placement, const WindowBorders& borders, const DesktopRect& display) {
    const DesktopRect frame{placement.framePosition,
                            placement.size + glm::ivec2(borders.left + borders.right, borders.top + borders.bottom)};
    return frame.position.x >= display.position.x && frame.position.y >= display.position.y &&
           frame.Right() <= display.Right() && frame.Bottom() <= display.Bottom();
}

TEST(WindowPlacementTest, TheFirstWindowIsThePortraitShapeWithinNineTenthsOfTheDisplayCentred) {
    WindowPlacementInputs inputs;
    inputs.displays = {Laptop};
    inputs.borders = TitleBar;
    const WindowPlacement placement = PlaceWindow(inputs);
    EXPECT_LE(placement.size.y + TitleBar.top, static_cast<int>(738 * FirstWindowShare));
    // Together with the check above, this pins the frame's height to within two pixels of the
    // share: nine tenths of 738 is 664, leaving about 627 for the content and, at 9:16, a width
    // near 352.
    EXPECT_GE(placement.size.y + TitleBar.top, static_cast<int>(738 * FirstWindowShare) - 2);
    EXPECT_NEAR(static_cast<float>(placement.size.x) / static_cast<float>(placement.size.y), 9.0f / 16.0f, 0.005f);
    EXPECT_TRUE(FrameInside(placement, TitleBar, Laptop));
    EXPECT_GE(placement.framePosition.y, 0) << "the title bar stays on the screen";
    // 683 is half of 1366; the tolerance of 1 absorbs the integer halving of an odd width or gap.
    EXPECT_NEAR(placement.framePosition.x + placement.size.x / 2, 683, 1);

    // A large display keeps the preferred size rather than growing to 90% of it.
    inputs.displays = {{{0, 0}, {2560, 1400}}};
    EXPECT_EQ(PlaceWindow(inputs).size, glm::ivec2(540, 960));
}

TEST(WindowPlacementTest, ARememberedPlacementIsKeptOnTheDisplayItStandsOnAmongSeveral) {
    WindowPlacementInputs inputs;
    // The second display reaches above the first, from y -200 to 1700, so a negative y is a valid
    // position there and must not be pulled to 0.
    inputs.displays = {{{0, 0}, {1920, 1050}}, {{1920, -200}, {1080, 1900}}};
    inputs.savedFramePosition = glm::ivec2(2000, -150);
    inputs.savedSize = glm::ivec2(600, 1000);
    const WindowPlacement placement = PlaceWindow(inputs);
    EXPECT_EQ(placement.framePosition, glm::ivec2(2000, -150));
    EXPECT_EQ(placement.size, glm::ivec2(600, 1000));
}

TEST(WindowPlacementTest, APlacementOnAVanishedDisplayIsCentredOnThePrimaryOne) {
    WindowPlacementInputs inputs;
    inputs.displays = {Laptop};
    inputs.borders = TitleBar;
    inputs.savedFramePosition = glm::ivec2(3000, 200);  // the second screen is unplugged
    inputs.savedSize = glm::ivec2(400, 700);
    const WindowPlacement placement = PlaceWindow(inputs);
    // The size survives although the position is dropped: 700 plus the title bar is 737, one pixel
    // less than the display's height.
    EXPECT_EQ(placement.size, glm::ivec2(400, 700));
    EXPECT_TRUE(FrameInside(placement, TitleBar, Laptop));
    EXPECT_EQ(placement.framePosition.x, (1366 - 400) / 2);
}

TEST(WindowPlacementTest, AHugeOrProtrudingRememberedWindowIsClampedIntoItsDisplay) {
    // The first two must shrink as well as move, since 960 plus 37 exceeds 738. The third fits as
    // it is, so moving it to x 1066 and y 201 or less is enough.
    const struct {
        const char* what;
        glm::ivec2 position;
        glm::ivec2 size;
    } cases[] = {
        {"a 16384 square", {0, 0}, {16384, 16384}},
        {"the title bar above the screen", {100, -76}, {540, 960}},
        {"past the right and bottom edges", {1300, 700}, {300, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowPlacementInputs inputs;
        inputs.displays = {Laptop};
        inputs.borders = TitleBar;
        inputs.savedFramePosition = c.position;
        inputs.savedSize = c.size;
        const WindowPlacement placement = PlaceWindow(inputs);
        EXPECT_TRUE(FrameInside(placement, TitleBar, Laptop))
            << placement.framePosition.x << "," << placement.framePosition.y << " " << placement.size.x << "x"
            << placement.size.y;
        // Clamping may narrow a window but never widen it.
        EXPECT_LE(placement.size.x, c.size.x);
    }
}

TEST(WindowPlacementTest, AnAskedSizeIsKeptWhereItFitsAndClampedWhereItDoesNot) {
    WindowPlacementInputs inputs;
    inputs.displays = {Laptop};
    inputs.askedSize = glm::ivec2(1280, 720);
    inputs.savedSize = glm::ivec2(300, 500);  // the command line wins over the remembered size
    EXPECT_EQ(PlaceWindow(inputs).size, glm::ivec2(1280, 720));
    inputs.askedSize = glm::ivec2(1080, 1920);
    // Each axis is clamped on its own, so the shape is not preserved: 1080 fits in 1366 and stays,
    // while 1920 drops to the full 738, not to nine tenths of it.
    EXPECT_EQ(PlaceWindow(inputs).size, glm::ivec2(1080, 738));
}

TEST(WindowPlacementTest, WithoutDisplayBoundsTheWantedSizeStands) {
    // The display list stays empty, so there is nothing to clamp to or centre on.
    WindowPlacementInputs inputs;
    EXPECT_EQ(PlaceWindow(inputs).size, glm::ivec2(540, 960));
    inputs.savedSize = glm::ivec2(5000, 5000);
    inputs.savedFramePosition = glm::ivec2(-20, 40);
    EXPECT_EQ(PlaceWindow(inputs).size, glm::ivec2(5000, 5000));
    EXPECT_EQ(PlaceWindow(inputs).framePosition, glm::ivec2(-20, 40));
}

}  // namespace
}  // namespace Quillo::Render
