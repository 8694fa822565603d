// The save file's date-times: the written form, the forms read, and round trips across offsets and DST.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "repository/IsoDateTime.h"
#include "repository/SaveFileFixture.h"
#include "repository/ScopedTimeZone.h"

namespace Quillo::Tests {
namespace {

using Repository::IsoDateTime;
using DateTime = DailyMissions::Core::DateTime;

// POSIX rules, so the tests need no time zone database: India (+05:30, no DST) and New York.
constexpr const char* India = "IST-5:30";
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";

DateTime Utc(int year, unsigned month, unsigned day, int hour, int minute, int second, long long ticks = 0) {
    const auto whole = date::sys_days{date::year{year} / month / day} + std::chrono::hours(hour) +
                       std::chrono::minutes(minute) + std::chrono::seconds(second);
    return DateTime(std::chrono::duration_cast<DailyMissions::Core::DateTimeTicks>(whole.time_since_epoch()) +
                    DailyMissions::Core::DateTimeTicks(ticks));
}

TEST(IsoDateTime, WritesLocalTimeWithItsOffsetAndTheShortestFraction) {
    const ScopedTimeZone zone(India);
    const struct {
        DateTime moment;
        const char* text;
    } cases[] = {
        {Utc(2024, 2, 29, 18, 30, 0), "2024-03-01T00:00:00+05:30"},
        {Utc(2024, 2, 29, 18, 30, 0, 2'500'000), "2024-03-01T00:00:00.25+05:30"},
        {Utc(2024, 2, 29, 18, 30, 0, 1), "2024-03-01T00:00:00.0000001+05:30"},
        {Utc(2024, 2, 29, 18, 30, 59, 9'999'999), "2024-03-01T00:00:59.9999999+05:30"},
        {Utc(1969, 12, 31, 18, 29, 59, 5'000'000), "1969-12-31T23:59:59.5+05:30"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoDateTime::Format(c.moment), c.text);

    const ScopedTimeZone newYork(NewYork);
    EXPECT_EQ(IsoDateTime::Format(Utc(2024, 1, 15, 12, 0, 0)), "2024-01-15T07:00:00-05:00");
    EXPECT_EQ(IsoDateTime::Format(Utc(2024, 7, 15, 12, 0, 0)), "2024-07-15T08:00:00-04:00");
}

TEST(IsoDateTime, ReadsTheIso8601FormsAndConvertsOffsetsToTheMoment) {
    const ScopedTimeZone zone(India);
    const DateTime moment = Utc(2024, 2, 29, 18, 30, 0);
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2024-03-01T00:00:00+05:30", moment},
        {"2024-02-29T18:30:00Z", moment},
        {"2024-02-29t18:30:00z", moment},
        {"2024-02-29T13:30:00-05", moment},
        {"2024-02-29T13:30:00-0500", moment},
        {"2024-02-29T18:30Z", moment},
        {"20240229T183000Z", moment},
        {"2024-02-29T18:30:00.25Z", moment + DailyMissions::Core::DateTimeTicks(2'500'000)},
        {"2024-02-29T18:30:00,25Z", moment + DailyMissions::Core::DateTimeTicks(2'500'000)},
        {"2024-02-29T18:30:00.123456789Z", moment + DailyMissions::Core::DateTimeTicks(1'234'567)},
        {"2024-02-29T24:00:00Z", Utc(2024, 3, 1, 0, 0, 0)},
        // No offset: local time.
        {"2024-03-01T00:00:00", moment},
        {"2024-03-01T00:00", moment},
        {"2024-03-01", moment},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoDateTime::Parse(c.text), c.expected) << c.text;
}

TEST(IsoDateTime, RejectsTextThatIsNoDateTime) {
    for (const char* text :
         {"", "tomorrow", "2024-02-30T00:00:00Z", "2024-13-01T00:00:00Z", "2024-02-29T25:00:00Z",
          "2024-02-29T23:60:00Z", "2024-02-29T23:59:60Z", "2024-02-29T24:00:01Z", "2024-02-29T18:30:00+24:00",
          "2024-02-29T18:30:00Zjunk", "2024-02-29T18:30:00.Z", "2024-02-29T", "2024-02-29T18.5Z", "2024-0229",
          "24-02-29T18:30:00Z", "+999999-01-01T00:00:00Z", " 2024-02-29T18:30:00Z"}) {
        EXPECT_EQ(IsoDateTime::Parse(text), std::nullopt) << text;
    }
}

TEST(IsoDateTime, RoundTripsAcrossDaylightSavingChangesInAZoneWithAnOffset) {
    const ScopedTimeZone zone(NewYork);
    // Spring forward (2024-03-10 02:00 local) and fall back (2024-11-03 02:00 local), in 10-minute steps.
    for (const DateTime start : {Utc(2024, 3, 10, 5, 0, 0), Utc(2024, 11, 3, 4, 0, 0)}) {
        for (int step = 0; step <= 24; ++step) {
            const DateTime moment =
                start + std::chrono::minutes(10 * step) + DailyMissions::Core::DateTimeTicks(step * 1234);
            const std::string text = IsoDateTime::Format(moment);
            EXPECT_EQ(IsoDateTime::Parse(text), moment) << text;
        }
    }
    // The repeated hour at fall back is told apart by its offset.
    EXPECT_EQ(IsoDateTime::Format(Utc(2024, 11, 3, 5, 30, 0)), "2024-11-03T01:30:00-04:00");
    EXPECT_EQ(IsoDateTime::Format(Utc(2024, 11, 3, 6, 30, 0)), "2024-11-03T01:30:00-05:00");
}

TEST(IsoDateTime, AValueWrittenInOneZoneNamesTheSameMomentInAnother) {
    const DateTime moment = Utc(2024, 6, 1, 23, 45, 10, 7'000'000);
    std::string text;
    {
        const ScopedTimeZone zone(India);
        text = IsoDateTime::Format(moment);
    }
    const ScopedTimeZone zone(NewYork);
    EXPECT_EQ(IsoDateTime::Parse(text), moment);
    EXPECT_EQ(IsoDateTime::Format(*IsoDateTime::Parse(text)), "2024-06-01T19:45:10.7-04:00");
}

TEST(IsoDateTime, EveryMomentItWritesItCanReadBack) {
    const ScopedTimeZone zone(NewYork);
    for (const DateTime moment :
         {DateTime::min(), DateTime::max(), DateTime{}, Utc(1, 1, 1, 0, 0, 0), Utc(-5, 6, 1, 0, 0, 0),
          Utc(9999, 12, 31, 23, 59, 59, 9'999'999), Utc(12000, 1, 1, 0, 0, 0)}) {
        const std::string text = IsoDateTime::Format(moment);
        EXPECT_EQ(IsoDateTime::Parse(text), moment) << text;
    }
}

}  // namespace
}  // namespace Quillo::Tests
