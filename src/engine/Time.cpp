#include "engine/Time.h"

#include <algorithm>

namespace Quillo::Engine {

void Time::BeginFrame(float frameSeconds) {
    const float frame = std::clamp(frameSeconds, 0.0f, _maximumDeltaTime);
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
    int steps = 0;
    while (_fixedAccumulator + Tolerance >= _fixedDeltaTime) {
        _fixedAccumulator -= _fixedDeltaTime;
        ++steps;
    }
    return steps;
}

}  // namespace Quillo::Engine
