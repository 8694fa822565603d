// Ages the running biomes by one passed wall each. For now it only counts the passes it was told of.
#pragma once

#include "engine/Component.h"

namespace Quillo::Biomes::Core {

class BiomeLifetimeUpdater : public Engine::Component {
public:
    void UpdateLifeTime();

    int UpdateCount() const { return _updateCount; }

private:
    int _updateCount = 0;
};

}  // namespace Quillo::Biomes::Core
