/*
 * Keeps references to the spawned walls in the order they were added, and answers queries from
 * those still alive. DestroyWalls removes from the old end, while AddWall appends at the new one.
 * Ending the session destroys them all.
 */
#include "walls/core/SpawnedWallContainer.h"

#include <algorithm>

#include "engine/Scene.h"
#include "walls/Wall.h"

namespace Quillo::Walls::Core {

// Returns a snapshot, so later changes to the list do not affect a caller's copy.
std::vector<Wall*> SpawnedWallContainer::Container() const {
    std::vector<Wall*> walls;
    walls.reserve(_spawnedWalls.size());
    for (const auto& wall : _spawnedWalls)
        if (Wall* live = wall.Get()) walls.push_back(live);
    return walls;
}

Wall* SpawnedWallContainer::Last() const {
    // Searches from the newest end and passes over references whose wall is gone.
    for (auto it = _spawnedWalls.rbegin(); it != _spawnedWalls.rend(); ++it)
        if (Wall* live = it->Get()) return live;
    return nullptr;
}

void SpawnedWallContainer::AddWall(Wall& wall) {
    _spawnedWalls.emplace_back(&wall);
    wall.GetGameObject().SetParent(&GetGameObject(), true);
}

void SpawnedWallContainer::DestroyWalls(int count) {
    // Dead references go first, so count covers only walls that still exist and matches an index
    // taken from Container.
    std::erase_if(_spawnedWalls, [](const Engine::Ref<Wall>& wall) { return wall.IsNone(); });
    // The range is clamped: -1 selects none, and INT_MAX with five walls selects five.
    const std::vector<Engine::Ref<Wall>> doomed(
        _spawnedWalls.begin(),
        _spawnedWalls.begin() + std::min<std::ptrdiff_t>(std::max(count, 0), std::ssize(_spawnedWalls)));
    for (const auto& wall : doomed) {
        // Each wall is looked up afresh and leaves the list before it is destroyed, so the loop
        // holds no position that a change to the list could invalidate.
        const auto it = std::find(_spawnedWalls.begin(), _spawnedWalls.end(), wall);
        if (it != _spawnedWalls.end()) _spawnedWalls.erase(it);
        if (Wall* live = wall.Get()) live->GetScene().Destroy(live->GetGameObject());
    }
}

std::vector<Wall*> SpawnedWallContainer::GetNext(const Wall* wall, int count) const {
    const std::vector<Wall*> walls = Container();
    const auto it = std::find(walls.begin(), walls.end(), wall);
    // For walls A, B, C and D, asking for two after B starts at index 2 and gives C and D. A null
    // wall is not found, so it starts at A.
    const std::size_t start = it == walls.end() ? 0 : static_cast<std::size_t>(it - walls.begin()) + 1;
    std::vector<Wall*> result;
    for (std::size_t i = start; i < walls.size() && std::ssize(result) < count; ++i) result.push_back(walls[i]);
    return result;
}

void SpawnedWallContainer::HandleDestroy() { DestroyWalls(INT_MAX); }

}  // namespace Quillo::Walls::Core
