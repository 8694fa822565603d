// The biomes running in the current run, in creation order; ends them all when the run ends.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "session/interfaces/IEndSessionHandler.h"

namespace Quillo::Biomes::Core {

class Biome;

class ActiveBiomesContainer : public Engine::Component, public Session::Interfaces::IEndSessionHandler {
public:
    void AddBiome(Biome& biome);
    // Destroys the biome's object (it ends at the end of the frame), then forgets it.
    void RemoveBiome(Biome& biome);
    // Destroys every listed biome's object in list order, then empties the list.
    void RemoveAllBiomes();
    void HandleEnd() override { RemoveAllBiomes(); }

    // The running biomes; a biome whose object is already gone reads as none.
    const std::vector<Engine::Ref<Biome>>& ActiveBiomes() const { return _activeBiomes; }

    // Raised when a biome is added, before it is initialised, so that its own events can be heard from the start.
    Engine::Event<Biome&> OnBiomeAdded;

private:
    std::vector<Engine::Ref<Biome>> _activeBiomes;
};

}  // namespace Quillo::Biomes::Core
