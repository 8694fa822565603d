// Owns the world's render scale: the fraction of the window's resolution the world is drawn at, fixed or chosen
// from the frames' times.
//
// The automatic rule, fed one frame time at a time:
// - A frame misses the budget when it takes more than MissMs, a tenth over 16.7 ms: with vsync a frame that meets
//   the budget still measures 16.7 ms give or take the display's jitter, while one that misses takes 33 ms.
// - Lowering: when at least MissesToLower of the last LowerWindow frames missed, the budget is missed for a
//   sustained stretch, not by a hitch, and the scale goes one step down the ladder (1, 0.85, 0.7, 0.6, 0.5),
//   never below the floor.
// - Raising: when the last RaiseWindow frames at this scale (three seconds) all met the budget but for at most
//   MissesToRaise of them, and the wait since the last change is over, the scale goes one step up, never
//   above 1. A frame that meets its budget tells nothing of a bigger one (with vsync it waits for the display
//   anyway), so a raise is a probe: when it is undone within RaiseWindow frames, the wait before the next probe
//   doubles (up to MaxRaiseWait frames); a raise that holds sets the wait back to RaiseWindow.
// - Every change starts both windows afresh, so the scale moves at most once per LowerWindow frames and never
//   flips from one frame to the next. A frame over MaxFrameMs is a stall (a load, a dragged window), not a frame
//   the world's size explains, and is not counted.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>

namespace Quillo::Render {

class RenderScale {
public:
    static constexpr double BudgetMs = 1000.0 / 60.0;
    static constexpr double MissMs = 1.1 * BudgetMs;
    static constexpr std::array<float, 5> Ladder{1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
    static constexpr float Floor = 0.5f;
    static constexpr std::size_t LowerWindow = 30;
    static constexpr std::size_t MissesToLower = 6;
    static constexpr std::size_t RaiseWindow = 180;
    static constexpr std::size_t MissesToRaise = 1;
    static constexpr std::size_t MaxRaiseWait = 8 * RaiseWindow;
    static constexpr double MaxFrameMs = 250.0;

    // A fixed scale (clamped to the floor and 1), or none for the automatic one, which starts at 1. Choosing the
    // automatic scale again while it runs keeps what it has learnt.
    void SetFixed(std::optional<float> scale);
    bool Automatic() const { return !_fixed.has_value(); }
    float Current() const { return _fixed ? *_fixed : Ladder[_step]; }

    // Takes the time of the frame just drawn; returns the scale for the next one.
    float AddFrame(double milliseconds);

private:
    void Change(std::size_t step);

    std::optional<float> _fixed;
    std::size_t _step = 0;
    // The frames since the last change, newest last, at most RaiseWindow of them.
    std::deque<bool> _missed;
    std::size_t _framesSinceChange = 0;
    std::size_t _raiseWait = RaiseWindow;
    // Counting down after a raise: a lowering before it reaches zero undoes the probe.
    std::size_t _probeFrames = 0;
};

}  // namespace Quillo::Render
