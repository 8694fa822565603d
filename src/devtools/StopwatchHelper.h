// Times an action and tells how long it took, for the game's makers to measure loading and other work.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Quillo::Helpers {

class StopwatchHelper {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // Runs the action and returns, after logging it, "<actionName> executed HH:MM:SS.mmm" with the time it took
    // ("Load executed 00:00:01.500"). The clock is the steady clock unless a test hands in its own.
    static std::string MeasureExecutingTime(const std::function<void()>& action, std::string_view actionName,
                                            const Now& now = Clock::now);
    // The text for an elapsed time: whole hours (not wrapped at a day), minutes, seconds and milliseconds.
    static std::string ExecutedText(std::string_view actionName, Clock::duration elapsed);
};

}  // namespace Quillo::Helpers
