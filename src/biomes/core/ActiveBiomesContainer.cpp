#include "biomes/core/ActiveBiomesContainer.h"

namespace Quillo::Biomes::Core {

void ActiveBiomesContainer::RemoveAllBiomes() { ++_removeAllCount; }

}  // namespace Quillo::Biomes::Core
