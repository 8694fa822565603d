/*
 * Spaces frames by keeping the time at which the next one is due and sleeping until then.
 */
#include "render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Quillo::Render {

FramePacer::FramePacer(double framesPerSecond)
    : _period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / std::clamp(framesPerSecond, 1.0, 1000.0)))) {}

FramePacer::Clock::duration FramePacer::WaitAt(Clock::time_point now) {
    if (!_next || now - *_next >= _period) {
        _next = now + _period;
        return Clock::duration::zero();
    }
    const Clock::time_point due = *_next;
    // Counting on from the due time, not from now, keeps small delays from adding up: with a 10 ms
    // period, a frame due at 20 but ending at 23 waits nothing, and the next is due at 30.
    _next = due + _period;
    return std::max(due - now, Clock::duration::zero());
}

void FramePacer::Pace() {
    const Clock::duration wait = WaitAt(Clock::now());
    if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace Quillo::Render
