/*
 * Shifts a DateTime by whole seconds with overflow held at the limits, and judges completion from
 * a record's two counts.
 */
#include "missions/DailyMissionModel.h"

namespace Quillo::DailyMissions::Core {

DateTime AddSeconds(DateTime moment, std::int64_t seconds) {
    constexpr std::int64_t TicksPerSecond = DateTimeTicks::period::den;
    std::int64_t ticks = 0;
    std::int64_t sum = 0;
    const std::int64_t count = moment.time_since_epoch().count();
    if (__builtin_mul_overflow(seconds, TicksPerSecond, &ticks) || __builtin_add_overflow(count, ticks, &sum))
        return seconds < 0 ? DateTime::min() : DateTime::max();
    return DateTime(DateTimeTicks(sum));
}

// A default record, 0 of 0, already counts as completed.
bool DailyMissionModel::IsCompleted() const { return _completeCount >= _totalCount; }

}  // namespace Quillo::DailyMissions::Core
