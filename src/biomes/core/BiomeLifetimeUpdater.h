// Ages the running biomes by one passed wall each and removes those whose life is over.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Biomes::Core {

class ActiveBiomesContainer;

class BiomeLifetimeUpdater : public Engine::Component {
public:
    void UpdateLifeTime();

protected:
    void Awake() override;

private:
    Engine::Ref<ActiveBiomesContainer> _activeBiomesContainer;
};

}  // namespace Quillo::Biomes::Core
