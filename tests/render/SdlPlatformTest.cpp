// The SDL backend: portable key names, and the window placement remembered in the preferences folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "render/DriverLeakScope.h"
#include "render/SdlPlatform.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Render {
namespace {

using Testing::DriverLeakScope;
using Tests::TemporaryDirectory;

TEST(SdlPlatformTest, KeysHavePortableNames) {
    // SDL's key codes for printable keys are their characters; F11 is scancode 68 with SDL's mask.
    const struct {
        int keycode;
        const char* name;
    } cases[] = {{'a', "a"},     {'z', "z"},          {'1', "1"},    {' ', "space"},          {'\r', "return"},
                 {27, "escape"}, {'\b', "backspace"}, {'\t', "tab"}, {(1 << 30) | 68, "f11"}, {(1 << 30) | 89, "1"}};
    for (const auto& c : cases) EXPECT_EQ(SdlPlatform::KeyName(c.keycode), c.name) << c.keycode;
}

class SdlWindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    // Opens and closes a shown window; returns its drawable size.
    glm::ivec2 OpenAndClose() {
        SdlPlatform platform;
        PlatformSettings settings;
        settings.preferencesDirectory = _directory.Path();
        const auto problem = platform.Init(settings);
        EXPECT_FALSE(problem.has_value()) << *problem;
        const glm::ivec2 size = platform.DrawableSize();
        platform.Shutdown();
        return size;
    }

    DriverLeakScope _driverLeaks;
    TemporaryDirectory _directory;
};

TEST_F(SdlWindowPlacementTest, OpensPortraitByDefaultAndRemembersThePlacement) {
    EXPECT_EQ(OpenAndClose(), glm::ivec2(540, 960));
    std::ifstream in(_directory / "window.json");
    const auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json.value("width", 0), 540);
    EXPECT_EQ(json.value("height", 0), 960);

    _directory.Write("window.json", R"({"x": 10, "y": 20, "width": 300, "height": 500})");
    EXPECT_EQ(OpenAndClose(), glm::ivec2(300, 500));
}

TEST_F(SdlWindowPlacementTest, ADamagedOrAbsurdPlacementFallsBackToTheDefaultSize) {
    for (const char* text : {"{not json", R"({"width": 5, "height": 99999})", R"([1, 2])", R"({"width": "wide"})"}) {
        SCOPED_TRACE(text);
        _directory.Write("window.json", text);
        EXPECT_EQ(OpenAndClose(), glm::ivec2(540, 960));
    }
}

}  // namespace
}  // namespace Quillo::Render
