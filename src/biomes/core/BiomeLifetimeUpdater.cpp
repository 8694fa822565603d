#include "biomes/core/BiomeLifetimeUpdater.h"

namespace Quillo::Biomes::Core {

void BiomeLifetimeUpdater::UpdateLifeTime() { ++_updateCount; }

}  // namespace Quillo::Biomes::Core
