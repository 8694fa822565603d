// Owns the world's render scale: the fraction of the window's resolution the world is drawn at, fixed or chosen
// from the frames' times.
//
// The automatic rule, fed one frame time at a time, picks a step of the ladder (1 down to the floor, 0.5) from a
// cost model: a frame's time is a part that does not depend on the world's size (game, UI, the final drawing up)
// and a part that grows with its pixel count, the square of the scale: load = fixed + perPixel * scale^2.
// - The load of a stretch of frames is its Robust-th longest frame, so one or two hitches do not count, while a
//   wall's approach (a dozen frames or more) does. Each step keeps the last load measured at it.
// - The model is fitted to the loads of the steps measured, and a step measured is predicted at its own load; with
//   one step measured only, FixedShare of its load is taken as fixed. A scaled world is drawn up into the window
//   at a cost of its own, which can outweigh what its pixels save: a lowering is undone when, after LowerWindow
//   frames, the step's median frame is no shorter than the median of the LowerWindow frames before it (medians,
//   so a hitch or a wall on one side only does not decide it), and the step's load, now known, keeps the model
//   from choosing it again.
// - Frames not paced by the display (no vsync, as the benchmark runs) measure their own cost; a miss is a frame
//   over the budget. When Robust of the last LowerWindow frames missed, the scale goes to the largest step below
//   whose predicted load fits TargetMs (or, when none does, the cheapest predicted, by Margin). After RaiseWindow
//   frames (three seconds, more than a wall's cycle) at a step, it goes up to the largest step predicted to fit
//   TargetMs, taking the measured load as all growing with the pixels (so the step errs low): a scale the model
//   says would miss is never tried, so no raise fails during a wall's approach.
// - Frames paced by the display (vsync, the default) that fit all read 16.7 ms and show no headroom, and one that
//   misses reads 33 ms however much it missed. A miss is a frame over MissMs, a tenth over the budget (the
//   display's jitter); when MissesToLower of the last LowerWindow frames at a step missed, the scale goes one step
//   down, and raising is a probe: after RaiseWindow frames with at most MissesToProbe misses, one step up. A probe
//   undone within RaiseWindow frames doubles the wait before the next (up to MaxRaiseWait frames); one that holds
//   sets the wait back to RaiseWindow.
// - Every change starts the stretch afresh, so the scale never flips from one frame to the next. A frame over
//   MaxFrameMs is a stall (a load, a dragged window), not a frame the world's size explains, and is not counted.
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
    // The load a chosen scale is to fit: a fifth under the budget, for the frames the load leaves out.
    static constexpr double TargetMs = 0.8 * BudgetMs;
    static constexpr double FixedShare = 0.25;
    // How much cheaper a lower step must be predicted when none fits the target.
    static constexpr double Margin = 0.1;
    static constexpr std::array<float, 10> Ladder{1.0f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f};
    static constexpr float Floor = 0.5f;
    static constexpr std::size_t Robust = 3;
    static constexpr std::size_t LowerWindow = 30;
    static constexpr std::size_t MissesToLower = 6;
    static constexpr std::size_t RaiseWindow = 180;
    static constexpr std::size_t MissesToProbe = 1;
    static constexpr std::size_t MaxRaiseWait = 8 * RaiseWindow;
    static constexpr double MaxFrameMs = 250.0;

    // A fixed scale (clamped to the floor and 1), or none for the automatic one, which starts at 1. Choosing the
    // automatic scale again while it runs keeps what it has learnt.
    void SetFixed(std::optional<float> scale);
    bool Automatic() const { return !_fixed.has_value(); }
    float Current() const { return _fixed ? *_fixed : Ladder[_step]; }
    // Whether the frames wait for the display (vsync); true until told otherwise.
    void SetDisplayPaced(bool paced) { _paced = paced; }

    // Takes the time of the frame just drawn; returns the scale for the next one.
    float AddFrame(double milliseconds);

private:
    // The Robust-th longest of the last `count` frames, and their median.
    double Load(std::size_t count) const;
    double Median(std::size_t count) const;
    // The model's predicted load at each step.
    std::array<double, Ladder.size()> Predicted() const;
    // The step to go to after a stretch of misses, and the one to go up to after RaiseWindow frames (the current
    // step when none is better).
    std::size_t LowerStep() const;
    std::size_t RaiseStep() const;
    void Change(std::size_t step);

    std::optional<float> _fixed;
    bool _paced = true;
    std::size_t _step = 0;
    // The frames' times since the last change, newest last, at most RaiseWindow of them.
    std::deque<double> _frames;
    // The last load measured at each step.
    std::array<std::optional<double>, Ladder.size()> _loads{};
    std::size_t _framesSinceChange = 0;
    // The step a lowering left, while its worth is measured.
    std::optional<std::size_t> _loweredFrom;
    double _typicalBefore = 0.0;  // the median frame before that lowering
    std::size_t _raiseWait = RaiseWindow;
    // Counting down after a probe: a lowering before it reaches zero undoes the probe.
    std::size_t _probeFrames = 0;
};

}  // namespace Quillo::Render
