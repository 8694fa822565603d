/*
 * Counts a break down by one for each ask, then rolls the chance on each later ask until one
 * succeeds. With a counter of 2, two asks answer false without a roll and the third is the first
 * to roll.
 */
#include "biomes/strategies/BreakIntervalAndChanceStrategy.h"

#include "engine/Random.h"

namespace Quillo::ExecuteStrategies {

BreakIntervalAndChanceStrategy::BreakIntervalAndChanceStrategy(Engine::Random& random, int interval, int chancePercent)
    : _random(&random), _interval(interval), _counter(interval), _chancePercent(chancePercent) {}

BreakIntervalAndChanceStrategy::BreakIntervalAndChanceStrategy(Engine::Random& random, int minInterval, int maxInterval,
                                                               int chancePercent)
    : _random(&random),
      _interval(0),
      _counter(0),
      _chancePercent(chancePercent),
      _minInterval(minInterval),
      _maxInterval(maxInterval) {
    _interval = DrawInterval();
    _counter = _interval;
}

int BreakIntervalAndChanceStrategy::DrawInterval() const {
    // Bounds of 0 and 0 mean no break and use up no random draw.
    if (_minInterval == 0 && _maxInterval == 0) return 0;
    return _random->Range(_minInterval, _maxInterval);
}

bool BreakIntervalAndChanceStrategy::NeedExecute() {
    if (_counter > 0) {
        --_counter;
        return false;
    }
    // A failed roll leaves the counter at 0, so the next ask rolls again with no new break.
    if (_chancePercent < _random->Range(1, 101)) return false;
    _counter = DrawInterval();
    return true;
}

}  // namespace Quillo::ExecuteStrategies
