/*
 * Lists the running biomes and destroys their objects on removal. Listing and initialising are
 * separate steps: AddBiome only records and announces.
 */
#include "biomes/core/ActiveBiomesContainer.h"

#include <algorithm>

#include "biomes/core/Biome.h"
#include "engine/Scene.h"

namespace Quillo::Biomes::Core {

void ActiveBiomesContainer::AddBiome(Biome& biome) {
    // Listed before the event, so a listener already finds the biome in the list.
    _activeBiomes.emplace_back(biome);
    OnBiomeAdded.Raise(biome);
}

void ActiveBiomesContainer::RemoveBiome(Biome& biome) {
    if (biome.HasScene()) biome.GetScene().Destroy(biome.GetGameObject());
    // Drops every entry for this biome and keeps the others in creation order.
    const auto gone = std::remove_if(_activeBiomes.begin(), _activeBiomes.end(),
                                     [&](const Engine::Ref<Biome>& listed) { return listed.Raw() == &biome; });
    _activeBiomes.erase(gone, _activeBiomes.end());
}

void ActiveBiomesContainer::RemoveAllBiomes() {
    for (const auto& listed : _activeBiomes) {
        // Entries whose biome is already gone are skipped.
        if (Biome* biome = listed.Get(); biome && biome->HasScene()) biome->GetScene().Destroy(biome->GetGameObject());
    }
    _activeBiomes.clear();
}

}  // namespace Quillo::Biomes::Core
