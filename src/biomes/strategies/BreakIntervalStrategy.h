// Runs once, then waits a fixed number of asks before running again.
#pragma once

#include "biomes/strategies/interfaces/INeedExecuteStrategy.h"

namespace Quillo::Engine {
class Random;
}

namespace Quillo::ExecuteStrategies {

class BreakIntervalStrategy : public Interfaces::INeedExecuteStrategy {
public:
    explicit BreakIntervalStrategy(int interval);
    // One draw from minInterval to maxInterval - 1.
    BreakIntervalStrategy(Engine::Random& random, int minInterval, int maxInterval);

    bool NeedExecute() override;

    int Counter() const { return _counter; }

private:
    int _interval;
    int _counter;
};

}  // namespace Quillo::ExecuteStrategies
