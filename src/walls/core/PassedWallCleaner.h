// Destroys, when a wall is passed, every wall older than it.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Walls::Core {

class PassedWallCleaner : public Engine::Component {
public:
    void SetSpawnedWallContainer(SpawnedWallContainer* container) { _spawnedWallContainer = container; }
    void Clean(const Wall& passedWall);

protected:
    void Awake() override;

private:
    Engine::Ref<SpawnedWallContainer> _spawnedWallContainer;
};

}  // namespace Quillo::Walls::Core
