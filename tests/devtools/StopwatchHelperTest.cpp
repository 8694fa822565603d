// The timing text: hours, minutes, seconds and milliseconds of the action's run, as the log shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "devtools/StopwatchHelper.h"
#include "engine/Log.h"

namespace {

using Quillo::Helpers::StopwatchHelper;
using namespace std::chrono_literals;

// Times an action on a clock that the action itself moves forward, so the elapsed time is exactly
// 1500 ms without waiting, and then formats fixed durations directly to check the text alone.
TEST(StopwatchHelperTest, MeasuresTheActionOnTheClockAndLogsTheText) {
    StopwatchHelper::Clock::time_point now{};
    bool ran = false;
    std::vector<std::string> logged;
    // The sink writes to logged by reference, so the previous sink has to be back before logged
    // goes out of scope.
    auto previous = Quillo::Engine::Log::SetSink(
        [&logged](Quillo::Engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    const std::string text = StopwatchHelper::MeasureExecutingTime(
        [&] {
            ran = true;
            now += 1500ms;
        },
        "Load", [&now] { return now; });
    Quillo::Engine::Log::SetSink(previous);
    EXPECT_TRUE(ran);
    EXPECT_EQ(text, "Load executed 00:00:01.500");
    EXPECT_EQ(logged, std::vector<std::string>{text});
}

// In 1h + 2min + 3s + 4ms the parts all differ, so two swapped ones would show. A negative time is
// written as zero.
TEST(StopwatchHelperTest, EachPartOfTheTimeHasItsPlace) {
    struct Case {
        StopwatchHelper::Clock::duration elapsed;
        std::string text;
    };
    const std::vector<Case> cases{
        {0ms, "Save executed 00:00:00.000"},
        {999us, "Save executed 00:00:00.000"},  // milliseconds are whole ones
        {1h + 2min + 3s + 4ms, "Save executed 01:02:03.004"},
        {59min + 59s + 999ms, "Save executed 00:59:59.999"},
        {100h, "Save executed 100:00:00.000"},  // hours are not wrapped at a day
        {-5s, "Save executed 00:00:00.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(StopwatchHelper::ExecutedText("Save", c.elapsed), c.text);
}

}  // namespace
