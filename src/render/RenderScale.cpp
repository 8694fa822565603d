#include "render/RenderScale.h"

#include <algorithm>
#include <iterator>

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
    _missed.push_back(milliseconds > MissMs);
    if (_missed.size() > RaiseWindow) _missed.pop_front();
    ++_framesSinceChange;
    if (_probeFrames > 0 && --_probeFrames == 0) _raiseWait = RaiseWindow;

    if (_missed.size() >= LowerWindow && _step + 1 < Ladder.size()) {
        const auto recent = std::next(_missed.end(), -static_cast<std::ptrdiff_t>(LowerWindow));
        if (static_cast<std::size_t>(std::count(recent, _missed.end(), true)) >= MissesToLower) {
            if (_probeFrames > 0) _raiseWait = std::min(2 * _raiseWait, MaxRaiseWait);
            _probeFrames = 0;
            Change(_step + 1);
            return Current();
        }
    }
    if (_step > 0 && _missed.size() >= RaiseWindow && _framesSinceChange >= _raiseWait &&
        static_cast<std::size_t>(std::count(_missed.begin(), _missed.end(), true)) <= MissesToRaise) {
        _probeFrames = RaiseWindow;
        Change(_step - 1);
    }
    return Current();
}

void RenderScale::Change(std::size_t step) {
    _step = step;
    _missed.clear();
    _framesSinceChange = 0;
}

}  // namespace Quillo::Render
