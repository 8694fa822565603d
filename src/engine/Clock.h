// The one clock the game reads for the local wall-clock "now" of everything that counts real days.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Quillo::Engine {

// A moment in time (an instant, not a local reading), to a tenth of a microsecond. Local time is only a way
// of writing it, so time-zone and daylight-saving changes never move a moment.
using ClockTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using ClockTime = std::chrono::time_point<std::chrono::system_clock, ClockTicks>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockTime Now() const = 0;
};

}  // namespace Quillo::Engine
