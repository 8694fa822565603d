// Runs with a chance in percent on every ask.
#pragma once

#include "biomes/strategies/interfaces/INeedExecuteStrategy.h"

namespace Quillo::Engine {
class Random;
}

namespace Quillo::ExecuteStrategies {

class ChanceStrategy : public Interfaces::INeedExecuteStrategy {
public:
    ChanceStrategy(Engine::Random& random, int chancePercent) : _random(&random), _chancePercent(chancePercent) {}

    // A draw from 1 to 100 at or below the chance.
    bool NeedExecute() override;

private:
    Engine::Random* _random;
    int _chancePercent;
};

}  // namespace Quillo::ExecuteStrategies
