/*
 * Finds the passed wall among the live walls and has the container destroy the ones before it.
 */
#include "walls/core/PassedWallCleaner.h"

#include <algorithm>

#include "engine/RequiredRef.h"

namespace Quillo::Walls::Core {

void PassedWallCleaner::Awake() { Engine::RequireRef(*this, _spawnedWallContainer, "spawnedWallContainer"); }

void PassedWallCleaner::Clean(const Wall& passedWall) {
    SpawnedWallContainer* container = _spawnedWallContainer.Get();
    if (!container) return;
    const std::vector<Wall*> walls = container->Container();
    const auto it = std::find(walls.begin(), walls.end(), &passedWall);
    if (it == walls.end()) return;
    // The index equals the number of older walls: at index 2 the two oldest go and the passed wall
    // becomes the first. At index 0 there is nothing to destroy.
    const auto index = static_cast<int>(it - walls.begin());
    if (index > 0) container->DestroyWalls(index);
}

}  // namespace Quillo::Walls::Core
