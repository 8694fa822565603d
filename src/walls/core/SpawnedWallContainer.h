// The run's live walls, oldest first, and the scene parent of their objects.
#pragma once

#include <climits>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "session/interfaces/IDestroySessionHandler.h"

namespace Quillo::Walls {
class Wall;
}

namespace Quillo::Walls::Core {

class SpawnedWallContainer : public Engine::Component, public Session::Interfaces::IDestroySessionHandler {
public:
    // The live walls in spawn order; destroyed walls never stay in it.
    std::vector<Wall*> Container() const;
    std::size_t Count() const { return _spawnedWalls.size(); }
    Wall* Last() const;

    // Appends the wall and makes it a child of this object, keeping its world position.
    void AddWall(Wall& wall);
    // Destroys the oldest count walls (all when fewer), oldest first.
    void DestroyWalls(int count = INT_MAX);
    // Up to count walls that follow wall; a wall not in the list stands before the first.
    std::vector<Wall*> GetNext(const Wall* wall, int count) const;

    void HandleDestroy() override;

private:
    std::vector<Engine::Ref<Wall>> _spawnedWalls;
};

}  // namespace Quillo::Walls::Core
