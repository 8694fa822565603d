// A wall clock for headless runs: a fixed start moment plus the scene's unscaled game time, so one seed and
// one start give one and the same run. Like a wall clock it keeps going while the game is paused.
#pragma once

#include "engine/Clock.h"

namespace Quillo::Engine {

class Time;

class SimulatedClock : public Clock {
public:
    // time must outlive the clock; its unscaled seconds are added to start.
    SimulatedClock(ClockTime start, const Time& time) : _start(start), _time(&time) {}

    ClockTime Now() const override;
    ClockTime Start() const { return _start; }

private:
    ClockTime _start;
    const Time* _time;
};

}  // namespace Quillo::Engine
