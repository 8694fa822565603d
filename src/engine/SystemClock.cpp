/*
 * Reads the system's wall clock, cut to whole ClockTicks towards zero.
 */
#include "engine/SystemClock.h"

namespace Quillo::Engine {

ClockTime SystemClock::Now() const {
    return std::chrono::time_point_cast<ClockTicks>(std::chrono::system_clock::now());
}

}  // namespace Quillo::Engine
