// The device's own wall clock, for the window.
#pragma once

#include "engine/Clock.h"

namespace Quillo::Engine {

class SystemClock : public Clock {
public:
    ClockTime Now() const override;
};

}  // namespace Quillo::Engine
