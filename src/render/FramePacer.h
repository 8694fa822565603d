// Caps the frame rate where the swap does not: without vsync, or while the window is hidden, a swap returns at
// once and the loop would draw as fast as a core can go.
#pragma once

#include <chrono>
#include <optional>

namespace Quillo::Render {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond = 60.0);

    // How long a frame ending at now waits so that frames start at most framesPerSecond a second. A late frame
    // waits nothing; one a whole period late or more starts the count again, so a stall brings no burst after it.
    Clock::duration WaitAt(Clock::time_point now);
    // Sleeps for WaitAt(the current time).
    void Pace();

    Clock::duration Period() const { return _period; }

private:
    Clock::duration _period;
    std::optional<Clock::time_point> _next;
};

}  // namespace Quillo::Render
