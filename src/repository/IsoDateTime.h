// Owns the save file's text form of a moment: ISO 8601 local time with its UTC offset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "missions/DailyMissionModel.h"

namespace Quillo::Repository {

class IsoDateTime {
public:
    using DateTime = DailyMissions::Core::DateTime;

    // "yyyy-MM-ddTHH:mm:ss[.fffffff]+hh:mm" in the process's time zone, the fraction with its trailing
    // zeros dropped and left out when zero.
    static std::string Format(DateTime moment);

    // Any ISO 8601 date-time, extended or basic: a calendar ("2026-03-28"), ordinal ("2026-087") or week
    // ("2026-W13-6") date, an optional time whose last unit may carry a fraction (point or comma: "10.5" is
    // half past ten), and an optional offset ("Z", "+hh", "+hhmm", "+hh:mm"). Without an offset the value is
    // local time. A leap second (":60") counts as the second that follows it, as the system clock counts it.
    // None when the text is not such a value.
    static std::optional<DateTime> Parse(std::string_view text);

    // The year the text is written with (for a week date, its week-numbering year); none when Parse refuses it.
    static std::optional<int> WrittenYear(std::string_view text);
};

}  // namespace Quillo::Repository
