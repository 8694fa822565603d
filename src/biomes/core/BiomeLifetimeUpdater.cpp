/*
 * UpdateLifeTime asks the container for its active biomes, lets each one count the passed wall,
 * and hands those that report their end back to the container. Awake must have found the container
 * first; without one the call does nothing.
 */
#include "biomes/core/BiomeLifetimeUpdater.h"

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/Biome.h"
#include "engine/RequiredRef.h"

namespace Quillo::Biomes::Core {

void BiomeLifetimeUpdater::Awake() {
    _activeBiomesContainer = GetComponent<ActiveBiomesContainer>();
    Engine::RequireRef(*this, _activeBiomesContainer, "activeBiomesContainer");
}

void BiomeLifetimeUpdater::UpdateLifeTime() {
    auto* container = _activeBiomesContainer.Get();
    if (!container) return;
    // A copy, since removing changes the list.
    const auto biomes = container->ActiveBiomes();
    for (const auto& listed : biomes) {
        Biome* biome = listed.Get();
        // An entry whose reference now gives null is neither aged nor removed.
        if (biome && biome->PassWallAndCheckDie()) container->RemoveBiome(*biome);
    }
}

}  // namespace Quillo::Biomes::Core
