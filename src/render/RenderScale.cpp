#include "render/RenderScale.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace Quillo::Render {

void RenderScale::SetFixed(std::optional<float> scale) {
    if (scale) {
        _fixed = std::clamp(*scale, Floor, 1.0f);
        return;
    }
    if (!_fixed) return;
    _fixed.reset();
    _raiseWait = RaiseWindow;
    _probeFrames = 0;
    Change(0);
}

float RenderScale::AddFrame(double milliseconds) {
    if (_fixed || milliseconds <= 0.0 || milliseconds > MaxFrameMs) return Current();
    _frames.push_back(milliseconds);
    if (_frames.size() > RaiseWindow) _frames.pop_front();
    ++_framesSinceChange;
    if (_probeFrames > 0 && --_probeFrames == 0) _raiseWait = RaiseWindow;

    const double missLine = _paced ? MissMs : BudgetMs;
    const auto recent = std::next(_frames.end(), -static_cast<std::ptrdiff_t>(std::min(LowerWindow, _frames.size())));
    const auto misses =
        static_cast<std::size_t>(std::count_if(recent, _frames.end(), [missLine](double ms) { return ms > missLine; }));
    const bool lower = _paced ? _frames.size() >= LowerWindow && misses >= MissesToLower : misses >= Robust;
    if (lower && !_loweredFrom && _step + 1 < Ladder.size()) {
        _loads[_step] = std::max(Load(LowerWindow), _loads[_step].value_or(0.0));
        // A lower step the model finds no cheaper is not taken, and the stretch goes on towards a raise.
        if (const std::size_t to = LowerStep(); to != _step) {
            if (_probeFrames > 0) _raiseWait = std::min(2 * _raiseWait, MaxRaiseWait);
            _probeFrames = 0;
            const std::size_t from = _step;
            const double typical = Median(LowerWindow);
            Change(to);
            if (!_paced) {
                _loweredFrom = from;
                _typicalBefore = typical;
            }
            return Current();
        }
    }
    // A lowering that bought nothing (drawing a scaled world up can cost what its pixels save) is undone after
    // LowerWindow frames, and the step's load, now known, keeps the model from trying it again. The typical
    // frames are compared, not the loads, so a hitch or a wall on one side only does not decide it.
    if (_loweredFrom && _framesSinceChange >= LowerWindow) {
        const std::size_t from = *_loweredFrom;
        _loweredFrom.reset();
        if (Median(LowerWindow) >= _typicalBefore) {
            _loads[_step] = std::max(Load(LowerWindow), *_loads[from]);
            Change(from);
            return Current();
        }
    }
    if (_frames.size() < RaiseWindow || _framesSinceChange < _raiseWait) return Current();
    if (!_paced) {
        // Three seconds at a step measure its load afresh.
        _loads[_step] = Load(RaiseWindow);
        if (const std::size_t to = RaiseStep(); to != _step) Change(to);
        return Current();
    }
    if (_step == 0) return Current();
    const auto missed =
        static_cast<std::size_t>(std::count_if(_frames.begin(), _frames.end(), [](double ms) { return ms > MissMs; }));
    if (missed <= MissesToProbe) {
        _probeFrames = RaiseWindow;
        Change(_step - 1);
    }
    return Current();
}

double RenderScale::Load(std::size_t count) const {
    std::vector<double> longest(std::next(_frames.end(), -static_cast<std::ptrdiff_t>(std::min(count, _frames.size()))),
                                _frames.end());
    const std::size_t rank = std::min(Robust, longest.size());
    if (rank == 0) return 0.0;
    std::nth_element(longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(rank - 1), longest.end(),
                     std::greater<>());
    return longest[rank - 1];
}

std::array<double, RenderScale::Ladder.size()> RenderScale::Predicted() const {
    const auto squared = [](std::size_t step) { return static_cast<double>(Ladder[step]) * Ladder[step]; };
    // Least squares of load against scale^2 over the steps measured.
    double n = 0.0, sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < Ladder.size(); ++i) {
        if (!_loads[i]) continue;
        n += 1.0;
        sx += squared(i);
        sy += *_loads[i];
        sxx += squared(i) * squared(i);
        sxy += squared(i) * *_loads[i];
    }
    double fixed = 0.0;
    double perPixel = 0.0;
    if (n >= 2.0) {
        perPixel = std::max(0.0, (n * sxy - sx * sy) / (n * sxx - sx * sx));
        fixed = (sy - perPixel * sx) / n;
    } else if (n == 1.0) {
        // One step measured: a share of its load is taken as fixed.
        fixed = FixedShare * sy;
        perPixel = (1.0 - FixedShare) * sy / sx;
    }
    std::array<double, Ladder.size()> predicted{};
    for (std::size_t i = 0; i < Ladder.size(); ++i) predicted[i] = _loads[i].value_or(fixed + perPixel * squared(i));
    return predicted;
}

double RenderScale::Median(std::size_t count) const {
    std::vector<double> frames(std::next(_frames.end(), -static_cast<std::ptrdiff_t>(std::min(count, _frames.size()))),
                               _frames.end());
    if (frames.empty()) return 0.0;
    const auto middle = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() / 2);
    std::nth_element(frames.begin(), middle, frames.end());
    return *middle;
}

std::size_t RenderScale::LowerStep() const {
    if (_paced) return _step + 1;
    const auto predicted = Predicted();
    // The largest step below this one predicted to fit, else the cheapest predicted, by a margin over the noise.
    std::size_t cheapest = _step;
    double cheapestLoad = _loads[_step].value_or(predicted[_step]);
    for (std::size_t i = _step + 1; i < Ladder.size(); ++i) {
        if (predicted[i] <= TargetMs) return i;
        if (predicted[i] < (1.0 - Margin) * cheapestLoad) {
            cheapest = i;
            cheapestLoad = predicted[i];
        }
    }
    return cheapest;
}

std::size_t RenderScale::RaiseStep() const {
    const double load = *_loads[_step];
    const auto predicted = Predicted();
    const double from = Ladder[_step];
    for (std::size_t i = 0; i < _step; ++i) {
        const double share = (Ladder[i] / from) * (Ladder[i] / from);
        // Both the fitted model and the all-growing guess must fit.
        if (predicted[i] <= TargetMs && load * share <= TargetMs) return i;
    }
    return _step;
}

void RenderScale::Change(std::size_t step) {
    _step = step;
    _loweredFrom.reset();
    _frames.clear();
    _framesSinceChange = 0;
}

}  // namespace Quillo::Render
