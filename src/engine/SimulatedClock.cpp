/*
 * Converts the scene's unscaled seconds to clock ticks, rounded to the nearest rather than cut
 * off, past the start.
 */
#include "engine/SimulatedClock.h"

#include <cmath>

#include "engine/Time.h"

namespace Quillo::Engine {

ClockTime SimulatedClock::Now() const {
    const long long ticks = std::llround(_time->UnscaledNow() * static_cast<double>(ClockTicks::period::den));
    return _start + ClockTicks(static_cast<ClockTicks::rep>(ticks));
}

}  // namespace Quillo::Engine
