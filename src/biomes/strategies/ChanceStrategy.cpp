#include "biomes/strategies/ChanceStrategy.h"

#include "engine/Random.h"

namespace Quillo::ExecuteStrategies {

// At 0 percent no draw passes; at 100 every draw does.
bool ChanceStrategy::NeedExecute() { return _chancePercent >= _random->Range(1, 101); }

}  // namespace Quillo::ExecuteStrategies
