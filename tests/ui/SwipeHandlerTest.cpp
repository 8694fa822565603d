// The swipe detector: short drags far enough along an axis raise that direction, others nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "engine/Scene.h"
#include "ui/common/SwipeHandler.h"

namespace {

using namespace Quillo;
using namespace std::chrono_literals;

// Runs one drag per table row through the swipe handler and compares the raised directions, joined
// in the order they fired, with the expected string. Time comes from a clock the test moves by
// hand between BeginDrag and EndDrag, so no row waits. The same drag also checks that a control
// listed in the handler's zone is disabled while dragging and enabled again afterwards.
struct SwipeCase {
    std::chrono::milliseconds duration;
    glm::vec2 delta;
    std::string expected;
};

void PrintTo(const SwipeCase& swipe, std::ostream* os) {
    *os << swipe.duration.count() << "ms (" << swipe.delta.x << ", " << swipe.delta.y << ")";
}

class SwipeHandlerTest : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeHandlerTest, RaisesTheDirectionsOfTheDrag) {
    const SwipeCase& swipe = GetParam();
    Engine::Scene scene;
    std::chrono::steady_clock::time_point now{};
    UI::Common::SwipeHandler* handler = nullptr;
    Engine::Component* button = nullptr;
    scene.Load([&](Engine::Scene& s) {
        // Any component can stand in the zone list; this one is only watched for being switched
        // off and on.
        button = &s.CreateObject("Button").AddComponent<UI::Common::SwipeHandler>();
        UI::Common::SwipeHandler::Settings settings;
        // The clock captures now by reference, so adding to now below sets the drag's duration.
        settings.clock = [&] { return now; };
        settings.buttonsInHandlerZone = {button};
        handler = &s.CreateObject("Zone").AddComponent<UI::Common::SwipeHandler>(settings);
    });
    std::string raised;
    handler->OnSwipeUp.Subscribe([&] { raised += "up;"; });
    handler->OnSwipeDown.Subscribe([&] { raised += "down;"; });
    handler->OnSwipeRight.Subscribe([&] { raised += "right;"; });
    handler->OnSwipeLeft.Subscribe([&] { raised += "left;"; });

    handler->BeginDrag();
    EXPECT_FALSE(button->Enabled());
    now += swipe.duration;
    const glm::vec2 press{500.0f, 900.0f};
    handler->EndDrag(press, press + swipe.delta);
    EXPECT_EQ(raised, swipe.expected);
    EXPECT_TRUE(button->Enabled());
}

// Each axis is judged alone: (250, 250) raises two directions, while (150, 150) raises none
// although its length is about 212. The same 300-unit drag counts at 300 ms but not at 600 ms.
INSTANTIATE_TEST_SUITE_P(
    Drags, SwipeHandlerTest,
    ::testing::Values(SwipeCase{600ms, {300.0f, 10.0f}, ""}, SwipeCase{300ms, {300.0f, 10.0f}, "right;"},
                      SwipeCase{300ms, {250.0f, 250.0f}, "up;right;"}, SwipeCase{300ms, {150.0f, 150.0f}, ""},
                      SwipeCase{300ms, {-20.0f, -400.0f}, "down;"}, SwipeCase{300ms, {0.0f, 0.0f}, ""}));

}  // namespace
