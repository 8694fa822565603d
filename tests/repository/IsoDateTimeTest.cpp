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

// Ordinal and week dates, fractions of hours and minutes, leap seconds: other programs and people write them.
TEST(IsoDateTime, ReadsOrdinalAndWeekDatesFractionalUnitsAndLeapSeconds) {
    const ScopedTimeZone zone(India);
    const DateTime saturday = Utc(2026, 3, 28, 9, 0, 0);  // 2026-03-28 is day 087, the Saturday of week 13
    const struct {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2026-087T10:00:00+01:00", saturday},
        {"2026087T100000+0100", saturday},
        {"2026-W13-6T10:00:00+01:00", saturday},
        {"2026W136T1000+01", saturday},
        {"2026-W13-6", Utc(2026, 3, 27, 18, 30, 0)},        // local midnight
        {"2026-W01-1T00:00Z", Utc(2025, 12, 29, 0, 0, 0)},  // week 1 starts in the year before
        {"2020-W53-7T00:00Z", Utc(2021, 1, 3, 0, 0, 0)},    // 2020 has 53 weeks
        {"2024-366T00:00Z", Utc(2024, 12, 31, 0, 0, 0)},
        {"2026-03-28T10.5Z", Utc(2026, 3, 28, 10, 30, 0)},
        {"2026-03-28T10,25Z", Utc(2026, 3, 28, 10, 15, 0)},
        {"2026-03-28T10:30.5Z", Utc(2026, 3, 28, 10, 30, 30)},
        {"2026-03-28T1030.5Z", Utc(2026, 3, 28, 10, 30, 30)},
        {"2026-03-28T10.0000001Z", Utc(2026, 3, 28, 10, 0, 0, 3600)},
        {"2026-03-28T10.99999999999Z", Utc(2026, 3, 28, 10, 59, 59, 9'999'999)},
        {"2026-03-28T24.0Z", Utc(2026, 3, 29, 0, 0, 0)},
        {"2016-12-31T23:59:60Z", Utc(2017, 1, 1, 0, 0, 0)},
        {"2016-12-31T23:59:60.5Z", Utc(2017, 1, 1, 0, 0, 0, 5'000'000)},
        {"2017-01-01T05:29:60+05:30", Utc(2017, 1, 1, 0, 0, 0)},
        {"1969-12-31T23:59.5Z", Utc(1969, 12, 31, 23, 59, 30)},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoDateTime::Parse(c.text), c.expected) << c.text;
}

TEST(IsoDateTime, RejectsTextThatIsNoDateTime) {
    for (const char* text :
         {"", "tomorrow", "2024-02-30T00:00:00Z", "2024-13-01T00:00:00Z", "2024-02-29T25:00:00Z",
          "2024-02-29T23:60:00Z", "2024-02-29T23:59:61Z", "2024-02-29T24:00:01Z", "2024-02-29T18:30:00+24:00",
          "2024-02-29T18:30:00Zjunk", "2024-02-29T18:30:00.Z", "2024-02-29T", "2024-02-29T18.Z", "2024-0229",
          "24-02-29T18:30:00Z", "+999999-01-01T00:00:00Z", " 2024-02-29T18:30:00Z", "2026-02-30",
          // Ordinal and week dates out of their ranges, or half in one form and half in the other.
          "2026-000", "2026-366", "2024-367", "2026-W00-1", "2026-W54-1", "2025-W53-1", "2026-W13-0", "2026-W13-8",
          "2026-W136", "2026W13-6", "2026-W13", "2026-87", "2026-0870",
          // A fraction only on the last unit given, and with at least one digit.
          "2026-03-28T10.5:30Z", "2026-03-28T10:30.5:00Z", "2026-03-28T10,Z", "2026-03-28T24.5Z",
          "2026-03-28T24:00:60Z"}) {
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

// Years a 32-bit time_t cannot hold get the zone's rules of today: summer time from the second Sunday of March.
TEST(IsoDateTime, FarYearsKeepTheZonesDaylightSavingRules) {
    const ScopedTimeZone zone(NewYork);
    for (const int year : {1800, 2024, 2100, 2400, 25000}) {
        SCOPED_TRACE(year);
        const date::sys_days change{date::year{year} / date::March / date::Sunday[2]};
        const DateTime before = DateTime(change) + std::chrono::hours(7) - std::chrono::seconds(1);
        const DateTime after = DateTime(change) + std::chrono::hours(7);
        EXPECT_TRUE(IsoDateTime::Format(before).ends_with("T01:59:59-05:00")) << IsoDateTime::Format(before);
        EXPECT_TRUE(IsoDateTime::Format(after).ends_with("T03:00:00-04:00")) << IsoDateTime::Format(after);
        EXPECT_EQ(IsoDateTime::Parse(IsoDateTime::Format(after)), after);
    }
}

// Moments a 32-bit time_t cannot hold (a browser build has one) keep their year and their zone's offset, around
// the last second it holds, where the offset lookup moves to another year, and far past it.
TEST(IsoDateTime, MomentsPastThe32BitClockKeepTheirYearAndOffset) {
    const ScopedTimeZone zone(India);
    const struct {
        DateTime moment;
        const char* text;
    } cases[] = {
        {Utc(2038, 1, 19, 3, 14, 7), "2038-01-19T08:44:07+05:30"},
        {Utc(2038, 1, 19, 3, 14, 8), "2038-01-19T08:44:08+05:30"},
        {Utc(2037, 12, 31, 20, 0, 0), "2038-01-01T01:30:00+05:30"},
        {Utc(2040, 6, 1, 12, 0, 0, 5'000'000), "2040-06-01T17:30:00.5+05:30"},
        {Utc(2106, 2, 7, 6, 28, 16), "2106-02-07T11:58:16+05:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsoDateTime::Format(c.moment), c.text);
        EXPECT_EQ(IsoDateTime::Parse(c.text), c.moment) << c.text;
    }
    // A local reading without an offset, on either side of the year the lookup moves from.
    EXPECT_EQ(IsoDateTime::Parse("2038-01-01T01:30:00"), Utc(2037, 12, 31, 20, 0, 0));
    EXPECT_EQ(IsoDateTime::Parse("2040-06-01T17:30:00"), Utc(2040, 6, 1, 12, 0, 0));
}

// A local reading without an offset that the clocks skip or repeat still names one moment.
TEST(IsoDateTime, ALocalTimeTheClocksSkipOrRepeatReadsOneWay) {
    const ScopedTimeZone zone(NewYork);
    // Skipped: as far after the change as it lies after 02:00. Repeated: the first time, still in summer time.
    EXPECT_EQ(IsoDateTime::Parse("2024-03-10T02:30:00"), Utc(2024, 3, 10, 7, 30, 0));
    EXPECT_EQ(IsoDateTime::Parse("2024-11-03T01:30:00"), Utc(2024, 11, 3, 5, 30, 0));
    EXPECT_EQ(IsoDateTime::Parse("2024-11-03T00:59:59"), Utc(2024, 11, 3, 4, 59, 59));
    EXPECT_EQ(IsoDateTime::Parse("2024-11-03T02:00:00"), Utc(2024, 11, 3, 7, 0, 0));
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
