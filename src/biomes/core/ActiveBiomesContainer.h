// The biomes running in the current run. For now it only counts how often it was told to end them all.
#pragma once

#include "engine/Component.h"
#include "session/interfaces/IEndSessionHandler.h"

namespace Quillo::Biomes::Core {

class ActiveBiomesContainer : public Engine::Component, public Session::Interfaces::IEndSessionHandler {
public:
    // Ends every running biome.
    void RemoveAllBiomes();
    void HandleEnd() override { RemoveAllBiomes(); }

    int RemoveAllCount() const { return _removeAllCount; }

private:
    int _removeAllCount = 0;
};

}  // namespace Quillo::Biomes::Core
