/*
 * Reads a clock on both sides of an action and turns the difference into one line of text, both
 * logged and returned.
 */
#include "devtools/StopwatchHelper.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/Log.h"

namespace Quillo::Helpers {

std::string StopwatchHelper::MeasureExecutingTime(const std::function<void()>& action, std::string_view actionName,
                                                  const Now& now) {
    const Clock::time_point started = now();
    // An empty function would throw when called, so it is skipped and the line is still logged.
    if (action) action();
    std::string text = ExecutedText(actionName, now() - started);
    Engine::Log::Info(text);
    return text;
}

std::string StopwatchHelper::ExecutedText(std::string_view actionName, Clock::duration elapsed) {
    using std::chrono::duration_cast;
    // A clock handed in may run backwards; a negative span reads as none.
    const long long total = std::max<long long>(duration_cast<std::chrono::milliseconds>(elapsed).count(), 0);
    // Each unit is cut from the total: 3723004 ms gives 4 ms, 3 s, 2 min and 1 h, so
    // "01:02:03.004".
    const long long milliseconds = total % 1000;
    const long long seconds = total / 1000 % 60;
    const long long minutes = total / 60000 % 60;
    const long long hours = total / 3600000;
    std::array<char, 64> digits{};
    std::snprintf(digits.data(), digits.size(), " executed %02lld:%02lld:%02lld.%03lld", hours, minutes, seconds,
                  milliseconds);
    return std::string(actionName) + digits.data();
}

}  // namespace Quillo::Helpers
