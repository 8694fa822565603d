#include "repository/IsoDateTime.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

#include <date/date.h>
#include <date/iso_week.h>

namespace Quillo::Repository {
namespace {

using DailyMissions::Core::DateTimeTicks;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr long long TicksPerSecond = DateTimeTicks::period::den;
constexpr long long SecondsPerDay = 24LL * 60 * 60;

// A left-to-right reader over the text being parsed.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _position == _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_position]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_position;
        return true;
    }
    bool TakeEither(char a, char b) { return Take(a) || Take(b); }
    bool PeekDigit() const { return Peek() >= '0' && Peek() <= '9'; }
    // How many digits follow, without consuming them.
    std::size_t DigitRun() const {
        std::size_t end = _position;
        while (end < _text.size() && _text[end] >= '0' && _text[end] <= '9') ++end;
        return end - _position;
    }
    // Exactly count digits as a number, or none (and nothing consumed).
    std::optional<int> Digits(int count) {
        if (DigitRun() < static_cast<std::size_t>(count)) return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) value = value * 10 + (_text[_position++] - '0');
        return value;
    }
    // The digits of a fraction; empty when there is none.
    std::string_view FractionDigits() {
        const std::size_t count = DigitRun();
        const std::string_view digits = _text.substr(_position, count);
        _position += count;
        return digits;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

struct Fields {
    int year = 0;
    date::sys_days day;
    int hour = 0, minute = 0, second = 0;
    // The fraction of the time's last unit, in ticks.
    long long fractionTicks = 0;
    std::optional<seconds> offset;
};

// Year: four digits, or a sign and four to six digits (the expanded form).
std::optional<int> ReadYear(Cursor& cursor) {
    const int sign = cursor.Take('+') ? 1 : cursor.Take('-') ? -1 : 0;
    auto year = cursor.Digits(4);
    if (!year) return std::nullopt;
    if (sign == 0) return year;
    for (int extra = 0; extra < 2 && cursor.PeekDigit(); ++extra) *year = *year * 10 + *cursor.Digits(1);
    return sign * *year;
}

// The date after the year: "-MM-DD", "-DDD" or "-Www-D" extended, "MMDD", "DDD" or "WwwD" basic.
std::optional<date::sys_days> ReadDate(Cursor& cursor, int year) {
    // The calendar keeps years in 16 bits; farther ones are beyond any DateTime anyway.
    if (year < -32767 || year > 32767) return std::nullopt;
    const bool extended = cursor.Take('-');
    if (cursor.Take('W')) {
        const auto week = cursor.Digits(2);
        if (!week || (extended && !cursor.Take('-'))) return std::nullopt;
        const auto weekday = cursor.Digits(1);
        if (!weekday || *weekday < 1 || *weekday > 7) return std::nullopt;
        const iso_week::year_weeknum_weekday weekDate{iso_week::year{year},
                                                      iso_week::weeknum{static_cast<unsigned>(*week)},
                                                      iso_week::weekday{static_cast<unsigned>(*weekday)}};
        if (!weekDate.ok()) return std::nullopt;
        return date::sys_days(weekDate);
    }
    if (cursor.DigitRun() == 3) {
        const int dayOfYear = *cursor.Digits(3);
        const date::year calendarYear{year};
        if (dayOfYear < 1 || dayOfYear > (calendarYear.is_leap() ? 366 : 365)) return std::nullopt;
        return date::sys_days{calendarYear / 1 / 1} + date::days(dayOfYear - 1);
    }
    const auto month = cursor.Digits(2);
    if (!month || (extended && !cursor.Take('-'))) return std::nullopt;
    const auto day = cursor.Digits(2);
    if (!day) return std::nullopt;
    const date::year_month_day calendarDate{date::year{year}, date::month{static_cast<unsigned>(*month)},
                                            date::day{static_cast<unsigned>(*day)}};
    if (!calendarDate.ok()) return std::nullopt;
    return date::sys_days{calendarDate};
}

// floor(0.digits x unitTicks), exactly: Horner's rule from the last digit, where each step's floor keeps the
// overall floor, so no product ever grows beyond ten units.
long long FractionTicks(std::string_view digits, long long unitTicks) {
    long long ticks = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) ticks = ((*it - '0') * unitTicks + ticks) / 10;
    return ticks;
}

// A fraction after the unit just read, if one follows: true and the ticks set, or false when it is malformed.
bool ReadFraction(Cursor& cursor, long long unitTicks, Fields& fields, bool& done) {
    if (!cursor.TakeEither('.', ',')) return true;
    const std::string_view digits = cursor.FractionDigits();
    if (digits.empty()) return false;
    fields.fractionTicks = FractionTicks(digits, unitTicks);
    done = true;
    return true;
}

// "hh[:mm[:ss]]" or "hh[mm[ss]]"; only the last unit given may carry a fraction.
bool ReadTime(Cursor& cursor, Fields& fields) {
    const auto hour = cursor.Digits(2);
    if (!hour) return false;
    fields.hour = *hour;
    bool done = false;
    if (!ReadFraction(cursor, TicksPerSecond * 60 * 60, fields, done)) return false;
    const bool extended = cursor.Peek() == ':';
    const auto next = [&]() -> std::optional<int> {
        if (done) return std::nullopt;
        if (extended) return cursor.Take(':') ? cursor.Digits(2).value_or(-1) : std::optional<int>{};
        return cursor.PeekDigit() ? cursor.Digits(2).value_or(-1) : std::optional<int>{};
    };
    if (const auto minute = next()) {
        if (*minute < 0) return false;
        fields.minute = *minute;
        if (!ReadFraction(cursor, TicksPerSecond * 60, fields, done)) return false;
        if (const auto second = next()) {
            if (*second < 0) return false;
            fields.second = *second;
            if (!ReadFraction(cursor, TicksPerSecond, fields, done)) return false;
        }
    }
    if (fields.minute > 59 || fields.second > 60) return false;
    // 24:00:00 is the end of the day, the same moment as the next day's midnight.
    return fields.hour < 24 ||
           (fields.hour == 24 && fields.minute == 0 && fields.second == 0 && fields.fractionTicks == 0);
}

bool ReadOffset(Cursor& cursor, Fields& fields) {
    if (cursor.AtEnd()) return true;
    if (cursor.TakeEither('Z', 'z')) {
        fields.offset = seconds(0);
        return true;
    }
    const int sign = cursor.Take('+') ? 1 : cursor.Take('-') ? -1 : 0;
    if (sign == 0) return false;
    const auto offsetHours = cursor.Digits(2);
    if (!offsetHours || *offsetHours > 23) return false;
    int offsetMinutes = 0;
    if (!cursor.AtEnd()) {
        cursor.Take(':');
        const auto parsed = cursor.Digits(2);
        if (!parsed || *parsed > 59) return false;
        offsetMinutes = *parsed;
    }
    fields.offset = minutes(sign * (*offsetHours * 60 + offsetMinutes));
    return true;
}

std::optional<Fields> ReadFields(std::string_view text) {
    Cursor cursor(text);
    Fields fields;
    const auto year = ReadYear(cursor);
    if (!year) return std::nullopt;
    fields.year = *year;
    const auto day = ReadDate(cursor, *year);
    if (!day) return std::nullopt;
    fields.day = *day;
    if (cursor.TakeEither('T', 't') || cursor.Take(' ')) {
        if (!ReadTime(cursor, fields) || !ReadOffset(cursor, fields)) return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;
    return fields;
}

// The process's offset from UTC at a moment, in seconds. The system's rules are asked only about moments a
// 32-bit time_t holds (a browser build has one): a moment outside 1902 to 2037 is moved, by whole weeks, into
// a year of 2010 to 2037 with the same length and the same weekday on 1 January, so today's rules, such as
// "the second Sunday of March", fall on the same dates. Every platform answers alike.
long long UtcOffsetAt(long long utcSeconds) {
    constexpr long long FirstSafe = date::sys_days{date::year{1902} / 1 / 1}.time_since_epoch().count() * SecondsPerDay;
    constexpr long long EndSafe = date::sys_days{date::year{2038} / 1 / 1}.time_since_epoch().count() * SecondsPerDay;
    long long asked = utcSeconds;
    if (asked < FirstSafe || asked >= EndSafe) {
        const auto day = date::floor<date::days>(std::chrono::sys_seconds(seconds(asked)));
        const date::year year = date::year_month_day{day}.year();
        const date::sys_days newYear{year / 1 / 1};
        const date::weekday weekday{newYear};
        for (int candidate = 2010; candidate < 2010 + 28; ++candidate) {
            const date::year same{candidate};
            const date::sys_days sameNewYear{same / 1 / 1};
            if (same.is_leap() == year.is_leap() && date::weekday{sameNewYear} == weekday) {
                asked += (sameNewYear - newYear).count() * SecondsPerDay;
                break;
            }
        }
    }
    const auto time = static_cast<std::time_t>(asked);
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

// The moment a local wall-clock reading names. A reading that occurs twice (when the clocks go back) is the
// earlier moment; one skipped when the clocks go forward is read with the offset before the change, so it
// lands as far after the change as it lies after the skipped hour's start.
long long LocalToUtc(long long localSeconds) {
    // No zone changes its offset twice within two days.
    const long long before = UtcOffsetAt(localSeconds - SecondsPerDay);
    const long long after = UtcOffsetAt(localSeconds + SecondsPerDay);
    const bool beforeFits = UtcOffsetAt(localSeconds - before) == before;
    const bool afterFits = UtcOffsetAt(localSeconds - after) == after;
    if (beforeFits && afterFits) return localSeconds - (before > after ? before : after);
    if (afterFits) return localSeconds - after;
    return localSeconds - before;
}

}  // namespace

std::string IsoDateTime::Format(DateTime moment) {
    // Whole seconds and ticks by floor division on the raw count, which cannot overflow at the extremes.
    const long long count = moment.time_since_epoch().count();
    long long wholeSeconds = count / TicksPerSecond;
    long long ticks = count % TicksPerSecond;
    if (ticks < 0) {
        ticks += TicksPerSecond;
        --wholeSeconds;
    }
    // Whole minutes (historic offsets with seconds are rounded).
    const long long offsetSeconds = UtcOffsetAt(wholeSeconds);
    const minutes offset((offsetSeconds + (offsetSeconds >= 0 ? 30 : -30)) / 60);
    // The wall clock is UTC plus the written offset, so the text always names the exact moment.
    const auto wallClock = std::chrono::sys_seconds(seconds(wholeSeconds)) + offset;
    const auto day = date::floor<date::days>(wallClock);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<seconds> hms{wallClock - day};

    char text[64];
    const int year = static_cast<int>(ymd.year());
    int length = (year >= 0 && year <= 9999) ? std::snprintf(text, sizeof text, "%04d", year)
                                             : std::snprintf(text, sizeof text, "%+06d", year);
    length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "-%02u-%02uT%02d:%02d:%02d",
                            static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                            static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                            static_cast<int>(hms.seconds().count()));
    std::string result(text, static_cast<std::size_t>(length));
    if (ticks != 0) {
        char fraction[16];
        std::snprintf(fraction, sizeof fraction, "%07lld", ticks);
        std::string digits(fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        result += '.';
        result += digits;
    }
    const int offsetMinutes = static_cast<int>(offset.count());
    const int absolute = (offsetMinutes < 0 ? -offsetMinutes : offsetMinutes) % (24 * 60);
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    result += zone;
    return result;
}

std::optional<IsoDateTime::DateTime> IsoDateTime::Parse(std::string_view text) {
    const auto fields = ReadFields(text);
    if (!fields) return std::nullopt;
    // Seconds of the reading, all in 64 bits: a leap second and 24:00 simply run on into what follows.
    const long long reading = fields->day.time_since_epoch().count() * SecondsPerDay + fields->hour * 3600LL +
                              fields->minute * 60LL + fields->second;
    long long wholeCount = fields->offset ? reading - fields->offset->count() : LocalToUtc(reading);
    // A fraction of an hour or a minute holds whole seconds too. Before 1970 the rest is taken from the next
    // whole second, so that the earliest moment a DateTime holds is still reachable.
    wholeCount += fields->fractionTicks / TicksPerSecond;
    long long fraction = fields->fractionTicks % TicksPerSecond;
    if (wholeCount < 0 && fraction > 0) {
        ++wholeCount;
        fraction -= TicksPerSecond;
    }
    long long ticks = 0;
    if (__builtin_mul_overflow(wholeCount, TicksPerSecond, &ticks) || __builtin_add_overflow(ticks, fraction, &ticks)) {
        return std::nullopt;
    }
    return DateTime(DateTimeTicks(ticks));
}

std::optional<int> IsoDateTime::WrittenYear(std::string_view text) {
    const auto fields = ReadFields(text);
    if (!fields) return std::nullopt;
    return fields->year;
}

}  // namespace Quillo::Repository
