// The common widgets no panel binds yet: the radial countdown and the alpha fade, on a bare scene.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/common/CircleTimerItem.h"
#include "ui/common/GraphicFadeItem.h"

namespace {

using namespace Quillo;
// A quarter of a second is exact in binary floating point, so four ticks add up to exactly 1.0 and
// the countdown's end falls on a known tick.
constexpr float Frame = 0.25f;

struct UnboundWidgetsTest : ::testing::Test {
    Engine::Scene scene;
    Engine::Ui::Image* image = nullptr;

    // The image goes on the same object ahead of the widget and stays reachable through the
    // fixture, so a test reads what the widget draws without asking the widget.
    template <class TWidget>
    TWidget& Build() {
        TWidget* widget = nullptr;
        scene.Load([&](Engine::Scene& s) {
            auto& object = s.CreateObject("Widget");
            object.AddComponent<Engine::Ui::RectTransform>();
            image = &object.AddComponent<Engine::Ui::Image>();
            widget = &object.AddComponent<TWidget>();
        });
        return *widget;
    }
};

TEST_F(UnboundWidgetsTest, TheCircleEmptiesOverTheCountdownAndEndsOnEveryFrameUntilStopped) {
    auto& timer = Build<UI::Common::CircleTimerItem>();
    int ends = 0;
    timer.OnTimerEnd.Subscribe([&] { ++ends; });
    image->SetFillAmount(0.3f);
    timer.StartTimer(1.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.3f) << "untouched until the next frame";
    scene.Tick(Frame);
    scene.Tick(Frame);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    // A tick at scale 0 adds no time to the countdown. The end therefore falls on the fourth
    // running tick, the fifth of all: 4 x 0.25 = 1.0.
    scene.GetTime().SetTimeScale(0.0f);
    scene.Tick(Frame);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f) << "stands still at time scale 0";
    scene.GetTime().SetTimeScale(1.0f);
    scene.Tick(Frame);
    EXPECT_EQ(ends, 0);
    scene.Tick(Frame);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    // Past its end the timer is still running, so each further tick raises the event again until
    // StopTimer is called.
    scene.Tick(Frame);
    EXPECT_EQ(ends, 2);
    timer.StopTimer();
    scene.Tick(Frame);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
}

TEST_F(UnboundWidgetsTest, AFadeShowHidesAtOnceThenClosesFivePercentOfTheWayEachFrameAndStopsAtTheBound) {
    auto& fade = Build<UI::Common::GraphicFadeItem>();
    fade.MinAlpha = 20;
    fade.MaxAlpha = 220;
    fade.Show();
    EXPECT_EQ(fade.Alpha(), 220);
    // The drop to the lower bound happens inside the call, before any tick; only the climb back
    // needs frames.
    fade.FadeShow();
    EXPECT_EQ(fade.Alpha(), 20);
    EXPECT_TRUE(fade.IsFading());
    scene.Tick(Frame);
    EXPECT_EQ(fade.Alpha(), 30) << "20 + 5 % of 200";
    scene.Tick(Frame);
    EXPECT_EQ(fade.Alpha(), 40) << "30 + 5 % of 190, rounded";
    // The cap of 400 frames keeps a fade that never settles from hanging the run; the check after
    // the loop then reports it.
    for (int frame = 0; frame < 400 && fade.IsFading(); ++frame) scene.Tick(Frame);
    EXPECT_FALSE(fade.IsFading());
    EXPECT_EQ(fade.Alpha(), 220);
    fade.Hide();
    EXPECT_EQ(fade.Alpha(), 20);
}

}  // namespace
