// The SDL backend: portable key names, the window placement remembered in the preferences folder, text input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <variant>
#include <vector>

#include <SDL.h>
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
        // A code with bit 30 set carries a scancode instead of a character. (1 << 30) | 89 is the
        // keypad's 1, which must get the same name as the '1' of the main row.
        int keycode;
        const char* name;
    } cases[] = {{'a', "a"},     {'z', "z"},          {'1', "1"},    {' ', "space"},          {'\r', "return"},
                 {27, "escape"}, {'\b', "backspace"}, {'\t', "tab"}, {(1 << 30) | 68, "f11"}, {(1 << 30) | 89, "1"}};
    for (const auto& c : cases) EXPECT_EQ(SdlPlatform::KeyName(c.keycode), c.name) << c.keycode;
}

// Each test opens its platforms as locals, so they are gone before the members below are
// destroyed. Within one test the directory persists, which lets a second window find what the
// first one stored.
class SdlWindowPlacementTest : public ::testing::Test {
protected:
    // The last argument, 0, keeps a driver already chosen in the environment. SDL reads the
    // variable when video starts, so it has to be set before a test body runs.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "offscreen", 0); }

    // Opens and closes a shown window; returns its drawable size.
    glm::ivec2 OpenAndClose() {
        SdlPlatform platform;
        PlatformSettings settings;
        settings.preferencesDirectory = _directory.Path();
        const auto problem = platform.Init(settings);
        // The message is evaluated only when the check fails, so an empty optional is not
        // dereferenced. ASSERT cannot be used here, because it returns no value and this method
        // must return a size.
        EXPECT_FALSE(problem.has_value()) << *problem;
        // Read before Shutdown, while there is still a window to measure.
        const glm::ivec2 size = platform.DrawableSize();
        platform.Shutdown();
        return size;
    }

    DriverLeakScope _driverLeaks;
    TemporaryDirectory _directory;
};

TEST_F(SdlWindowPlacementTest, OpensPortraitWithinTheDisplayAndRemembersThePlacement) {
    // Video is started here only to learn the display's bounds; the matching quit below leaves the
    // platform to start it for itself.
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const glm::ivec2 first = OpenAndClose();
    EXPECT_LE(first.y, std::max(960, static_cast<int>(usable.h * FirstWindowShare)));
    EXPECT_LE(first.y, 960);
    // A 540 by 960 window gives 0.5625 exactly. The tolerance covers sides rounded to whole pixels
    // on a smaller display.
    EXPECT_NEAR(static_cast<float>(first.x) / static_cast<float>(first.y), 9.0f / 16.0f, 0.01f);
    std::ifstream in(_directory / "window.json");
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the next
    // check stops the test instead of a throw.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(json.is_object());
    // The default of 0 makes a missing key fail the comparison.
    EXPECT_EQ(json.value("width", 0), first.x);
    EXPECT_EQ(json.value("height", 0), first.y);

    // 300 by 500 is a ratio of 0.6, not 9:16, so a stored size has to be used as it stands and not
    // reshaped to the first window's proportions.
    _directory.Write("window.json", R"({"x": 10, "y": 20, "width": 300, "height": 500})");
    EXPECT_EQ(OpenAndClose(), glm::ivec2(300, 500));
    // A size larger than the display is clamped to it, and the window then remembered inside it.
    _directory.Write("window.json", R"({"x": 0, "y": 0, "width": 16384, "height": 16384})");
    const glm::ivec2 clamped = OpenAndClose();
    EXPECT_LE(clamped.x, usable.w);
    EXPECT_LE(clamped.y, usable.h);
}

TEST_F(SdlWindowPlacementTest, ADamagedOrAbsurdPlacementFallsBackToTheFirstWindow) {
    // No placement has been written yet, so this size is the baseline for the fallbacks.
    const glm::ivec2 first = OpenAndClose();
    // In order: text that does not parse, numbers outside a usable range, JSON that is not an
    // object, and a value of the wrong type.
    for (const char* text : {"{not json", R"({"width": 5, "height": 99999})", R"([1, 2])", R"({"width": "wide"})"}) {
        SCOPED_TRACE(text);
        _directory.Write("window.json", text);
        EXPECT_EQ(OpenAndClose(), first);
    }
}

TEST_F(SdlWindowPlacementTest, TypedTextIsAskedForOnlyWhileAFieldWantsIt) {
    SdlPlatform platform;
    PlatformSettings settings;
    settings.hidden = true;
    ASSERT_FALSE(platform.Init(settings).has_value());
    // SDL 2 can start video with text input already on, so this holds only if Init leaves it off.
    EXPECT_FALSE(SDL_IsTextInputActive());
    platform.SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    platform.SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
    platform.Shutdown();
}

// Play asks for vsync; a hidden window's swap does not wait for it, so the frames are capped there. The frame
// benchmark switches vsync off and is never capped.
TEST_F(SdlWindowPlacementTest, FramesAreCappedWhereVsyncIsWantedButCannotHoldThem) {
    SdlPlatform platform;
    PlatformSettings settings;
    settings.hidden = true;
    ASSERT_FALSE(platform.Init(settings).has_value());
    EXPECT_TRUE(platform.CapsFrames());
    platform.SetVsync(false);
    EXPECT_FALSE(platform.CapsFrames());
    // Switching back must bring the cap back: the answer follows the current vsync setting, not
    // the one at Init.
    platform.SetVsync(true);
    EXPECT_TRUE(platform.CapsFrames());
    platform.Shutdown();
    EXPECT_FALSE(platform.CapsFrames());
}

TEST_F(SdlWindowPlacementTest, NativeEventsBecomeEngineInputAndFocusChanges) {
    SdlPlatform platform;
    PlatformSettings settings;
    settings.hidden = true;
    ASSERT_FALSE(platform.Init(settings).has_value());
    // Subscribed after Init, so focus changes while the window opens are not recorded. The list is
    // declared before the token and so outlives it.
    std::vector<bool> focus;
    [[maybe_unused]] const auto token =
        platform.OnFocusChanged.Subscribe([&focus](bool focused) { focus.push_back(focused); });
    // Mouse events come in window units, here 540 by 960, and positions are expected in drawable
    // pixels. A 1080 by 1920 drawable gives a scale of 2, so (100, 200) becomes (200, 400).
    const glm::vec2 scale = glm::vec2(platform.DrawableSize()) / glm::vec2(540.0f, 960.0f);

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    SDL_Event right = down;
    right.button.button = SDL_BUTTON_RIGHT;
    SDL_Event touchMouse = down;
    touchMouse.button.which = SDL_TOUCH_MOUSEID;  // a touch is reported as a finger, not twice
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    // SDL gives finger positions as shares of the window, from 0 to 1, so they are multiplied by
    // the drawable size and not by the scale above.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event gained = lost;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;

    EXPECT_TRUE(platform.ProcessEvent(&down));
    EXPECT_FALSE(platform.ProcessEvent(&right));
    EXPECT_FALSE(platform.ProcessEvent(&touchMouse));
    EXPECT_TRUE(platform.ProcessEvent(&key));
    EXPECT_TRUE(platform.ProcessEvent(&finger));
    // Focus changes go to the subscriber and must not appear among the events taken below.
    platform.ProcessEvent(&lost);
    platform.ProcessEvent(&gained);

    const auto events = platform.TakeEvents();
    // The two refused mouse events leave no trace. This is an ASSERT because the elements are
    // indexed next.
    ASSERT_EQ(events.size(), 3u);
    const auto& mouse = std::get<Engine::PointerEvent>(events[0]);
    EXPECT_EQ(mouse.pointerId, 0);
    EXPECT_EQ(mouse.phase, Engine::PointerPhase::Down);
    EXPECT_NEAR(mouse.position.x, 100.0f * scale.x, 0.01f);
    EXPECT_NEAR(mouse.position.y, 200.0f * scale.y, 0.01f);
    const auto& escape = std::get<Engine::KeyEvent>(events[1]);
    EXPECT_EQ(escape.key, "escape");
    EXPECT_TRUE(escape.down);
    const auto& touch = std::get<Engine::PointerEvent>(events[2]);
    // Fingers count from 1 because the mouse holds 0; even a finger whose SDL id is zero, as here,
    // must not be mistaken for it.
    EXPECT_GE(touch.pointerId, 1);
    EXPECT_EQ(touch.phase, Engine::PointerPhase::Up);
    EXPECT_NEAR(touch.position.x, 0.5f * static_cast<float>(platform.DrawableSize().x), 0.01f);
    EXPECT_NEAR(touch.position.y, 0.25f * static_cast<float>(platform.DrawableSize().y), 0.01f);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    // Taking the events empties the queue, so none is delivered twice.
    EXPECT_TRUE(platform.TakeEvents().empty());
    platform.Shutdown();
}

}  // namespace
}  // namespace Quillo::Render
