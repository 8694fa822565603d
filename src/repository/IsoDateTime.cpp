#include "repository/IsoDateTime.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <date/date.h>

namespace Quillo::Repository {
namespace {

using DailyMissions::Core::DateTimeTicks;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int FractionDigits = 7;
constexpr long long TicksPerSecond = DateTimeTicks::period::den;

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
    bool PeekDigit() const { return Peek() >= '0' && Peek() <= '9'; }
    // Exactly count digits as a number, or none (and nothing consumed).
    std::optional<int> Digits(int count) {
        if (_position + static_cast<std::size_t>(count) > _text.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_position + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        _position += static_cast<std::size_t>(count);
        return value;
    }
    // The fraction digits as ticks, keeping the first seven; none when there is no digit.
    std::optional<long long> FractionTicks() {
        if (!PeekDigit()) return std::nullopt;
        long long ticks = 0;
        int kept = 0;
        while (PeekDigit()) {
            if (kept < FractionDigits) {
                ticks = ticks * 10 + (Peek() - '0');
                ++kept;
            }
            ++_position;
        }
        for (; kept < FractionDigits; ++kept) ticks *= 10;
        return ticks;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};

struct Fields {
    int year = 0, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    long long ticks = 0;
    std::optional<minutes> offset;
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

bool ReadTime(Cursor& cursor, Fields& fields) {
    const auto hour = cursor.Digits(2);
    if (!hour) return false;
    fields.hour = *hour;
    bool hasSecond = false;
    const bool extended = cursor.Peek() == ':';
    if (!extended || cursor.Take(':')) {
        if (const auto minute = cursor.Digits(2)) {
            fields.minute = *minute;
            if (!extended || cursor.Take(':')) {
                if (const auto second = cursor.Digits(2)) {
                    fields.second = *second;
                    hasSecond = true;
                } else if (extended) {
                    return false;
                }
            }
        } else if (extended) {
            return false;
        }
    }
    // A fraction belongs to the seconds; fractions of hours or minutes are not supported.
    if (hasSecond && (cursor.Take('.') || cursor.Take(','))) {
        const auto ticks = cursor.FractionTicks();
        if (!ticks) return false;
        fields.ticks = *ticks;
    }
    return true;
}

bool ReadOffset(Cursor& cursor, Fields& fields) {
    if (cursor.AtEnd()) return true;
    if (cursor.Take('Z') || cursor.Take('z')) {
        fields.offset = minutes(0);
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
    const bool extendedDate = cursor.Take('-');
    const auto month = cursor.Digits(2);
    if (!month || (extendedDate && !cursor.Take('-'))) return std::nullopt;
    const auto day = cursor.Digits(2);
    if (!day) return std::nullopt;
    fields.month = *month;
    fields.day = *day;
    // The calendar keeps years in 16 bits; farther ones are beyond any DateTime anyway.
    if (fields.year < -32767 || fields.year > 32767) return std::nullopt;
    if (cursor.Take('T') || cursor.Take('t') || cursor.Take(' ')) {
        if (!ReadTime(cursor, fields)) return std::nullopt;
        if (!ReadOffset(cursor, fields)) return std::nullopt;
    }
    if (!cursor.AtEnd()) return std::nullopt;

    const date::year_month_day ymd{date::year{fields.year}, date::month{static_cast<unsigned>(fields.month)},
                                   date::day{static_cast<unsigned>(fields.day)}};
    if (!ymd.ok() || fields.minute > 59 || fields.second > 59) return std::nullopt;
    // 24:00:00 is the end of the day, the same moment as the next day's midnight.
    if (fields.hour > 24 || (fields.hour == 24 && (fields.minute != 0 || fields.second != 0 || fields.ticks != 0))) {
        return std::nullopt;
    }
    return fields;
}

// The moment a local wall-clock time names in the process's time zone, or none.
std::optional<std::chrono::sys_seconds> FromLocal(const date::sys_days& localDay, seconds timeOfDay) {
    // Normalise through the calendar first, so 24:00 and the like become a real day and time.
    const auto civil = localDay + timeOfDay;
    const auto day = date::floor<date::days>(civil);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<seconds> hms{civil - day};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(hms.hours().count());
    local.tm_min = static_cast<int>(hms.minutes().count());
    local.tm_sec = static_cast<int>(hms.seconds().count());
    local.tm_isdst = -1;
    errno = 0;
    const std::time_t moment = std::mktime(&local);
    if (moment == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
    return std::chrono::sys_seconds(seconds(moment));
}

// The local offset from UTC at a moment, in whole minutes (historic offsets with seconds are rounded).
minutes LocalOffset(std::chrono::sys_seconds moment) {
    const std::time_t time = static_cast<std::time_t>(moment.time_since_epoch().count());
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr) return minutes(0);
    const long offsetSeconds = local.tm_gmtoff;
    return minutes((offsetSeconds + (offsetSeconds >= 0 ? 30 : -30)) / 60);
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
    const auto utc = std::chrono::sys_seconds(seconds(wholeSeconds));
    const minutes offset = LocalOffset(utc);
    // The wall clock is UTC plus the written offset, so the text always names the exact moment.
    const auto wallClock = utc + offset;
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
    const date::sys_days day{date::year{fields->year} / date::month{static_cast<unsigned>(fields->month)} /
                             date::day{static_cast<unsigned>(fields->day)}};
    const seconds timeOfDay = hours(fields->hour) + minutes(fields->minute) + seconds(fields->second);
    std::chrono::sys_seconds whole;
    if (fields->offset) {
        whole = day + timeOfDay - *fields->offset;
    } else {
        const auto local = FromLocal(day, timeOfDay);
        if (!local) return std::nullopt;
        whole = *local;
    }
    // Far years can lie outside what a DateTime holds. Before 1970 the fraction is taken from the next
    // whole second, so that the earliest moment a DateTime holds is still reachable.
    long long wholeCount = whole.time_since_epoch().count();
    long long fraction = fields->ticks;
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

}  // namespace Quillo::Repository
