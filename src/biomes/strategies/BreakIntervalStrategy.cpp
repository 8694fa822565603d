/*
 * Counts down from a fixed interval that also fills the counter at the start: with 2 the answers
 * run false, false, true and repeat. At 0 or below every ask answers true.
 */
#include "biomes/strategies/BreakIntervalStrategy.h"

#include "engine/Random.h"

namespace Quillo::ExecuteStrategies {

BreakIntervalStrategy::BreakIntervalStrategy(int interval) : _interval(interval), _counter(interval) {}

BreakIntervalStrategy::BreakIntervalStrategy(Engine::Random& random, int minInterval, int maxInterval)
    : BreakIntervalStrategy(random.Range(minInterval, maxInterval)) {}

bool BreakIntervalStrategy::NeedExecute() {
    if (_counter <= 0) {
        _counter = _interval;
        return true;
    }
    --_counter;
    return false;
}

}  // namespace Quillo::ExecuteStrategies
