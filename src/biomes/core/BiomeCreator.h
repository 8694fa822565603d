// Decides after each ordinary wall whether a biome starts. For now it creates none and counts the attempts.
#pragma once

#include "engine/Component.h"

namespace Quillo::Biomes::Core {

class Biome;

class BiomeCreator : public Engine::Component {
public:
    // True with the new biome, or false with none.
    bool TryCreateRandom(Biome*& createdBiome);

    int AttemptCount() const { return _attemptCount; }

private:
    int _attemptCount = 0;
};

}  // namespace Quillo::Biomes::Core
