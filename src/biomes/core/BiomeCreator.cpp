#include "biomes/core/BiomeCreator.h"

namespace Quillo::Biomes::Core {

bool BiomeCreator::TryCreateRandom(Biome*& createdBiome) {
    ++_attemptCount;
    createdBiome = nullptr;
    return false;
}

}  // namespace Quillo::Biomes::Core
