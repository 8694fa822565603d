#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Log.h"

namespace Quillo::Engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        std::ostringstream message;
        message << "Time: a time scale must be a finite number of at least 0, not " << scale << "; keeping "
                << _timeScale;
        Log::Warning(message.str());
        return;
    }
    _timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) _fixedDeltaTime = seconds;
}

int Time::MaximumFixedStepsPerFrame() const {
    // What the longest frame holds at scale 1, plus one for the step left over from the frame before.
    return static_cast<int>(std::ceil(_maximumDeltaTime / _fixedDeltaTime)) + 1;
}

void Time::BeginFrame(float frameSeconds) {
    const float frame = std::isfinite(frameSeconds) ? std::clamp(frameSeconds, 0.0f, _maximumDeltaTime) : 0.0f;
    ++_frameCount;
    _unscaledDeltaTime = frame;
    _deltaTime = frame * _timeScale;
    _unscaledNow += frame;
    _now += _deltaTime;
    _fixedAccumulator += _deltaTime;
}

int Time::TakeFixedSteps() {
    // A small tolerance keeps sums of 1/60 from losing a step to rounding.
    constexpr double Tolerance = 1e-7;
    const int maximum = MaximumFixedStepsPerFrame();
    int steps = 0;
    while (_fixedAccumulator + Tolerance >= _fixedDeltaTime) {
        if (steps == maximum) {
            // A fast time scale would otherwise cost a frame without bound: physics falls behind instead.
            _fixedAccumulator = 0.0;
            break;
        }
        _fixedAccumulator -= _fixedDeltaTime;
        ++steps;
    }
    return steps;
}

}  // namespace Quillo::Engine
