// Waits out a break, then runs by chance; a success starts a new break drawn from the bounds.
#pragma once

#include "biomes/strategies/interfaces/INeedExecuteStrategy.h"

namespace Quillo::Engine {
class Random;
}

namespace Quillo::ExecuteStrategies {

class BreakIntervalAndChanceStrategy : public Interfaces::INeedExecuteStrategy {
public:
    // A first break of interval; later breaks are 0, since both bounds stay 0.
    BreakIntervalAndChanceStrategy(Engine::Random& random, int interval, int chancePercent);
    // Every break one draw from minInterval to maxInterval - 1.
    BreakIntervalAndChanceStrategy(Engine::Random& random, int minInterval, int maxInterval, int chancePercent);

    bool NeedExecute() override;

    int Counter() const { return _counter; }

private:
    int DrawInterval() const;

    Engine::Random* _random;
    int _interval;
    int _counter;
    int _chancePercent;
    int _minInterval = 0;
    int _maxInterval = 0;
};

}  // namespace Quillo::ExecuteStrategies
