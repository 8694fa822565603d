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

    // Any ISO 8601 calendar date-time, extended or basic, with an optional fraction (point or comma) and
    // an optional offset ("Z", "+hh", "+hhmm", "+hh:mm"). Without an offset the value is local time.
    // None when the text is not such a value.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace Quillo::Repository
