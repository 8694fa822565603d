// The handler of the switch-form wall: stops spawning and the figure, scores the pass, resumes after it.
#pragma once

#include "engine/Ref.h"
#include "walls/handlers/WallEventsHandler.h"

namespace Quillo::Session {
class SessionPointsCounter;
}
namespace Quillo::Walls::Core {
class SessionWallSpawner;
class PassedWallCleaner;
}  // namespace Quillo::Walls::Core
namespace Quillo::Player {
class PlayerFigureSpawner;
}
namespace Quillo::Move {
class PlayerMover;
}
namespace Quillo::Biomes::Core {
class BiomeLifetimeUpdater;
class ActiveBiomesContainer;
}  // namespace Quillo::Biomes::Core
namespace Quillo::Levels {
class SessionExperienceAdder;
}
namespace Quillo::Statistics {
class SessionSummaryCollector;
}

namespace Quillo::Walls::Handlers {

class SwitchFormWallEventsHandler : public Core::WallEventsHandler {
public:
    SwitchFormWallEventsHandler() = default;
    explicit SwitchFormWallEventsHandler(float offsetAfterWall) : _offsetAfterWall(offsetAfterWall) {}

    // Extra spacing before the first wall after a switch-form wall.
    float OffsetAfterWall() const { return _offsetAfterWall; }
    void SetOffsetAfterWall(float offset) { _offsetAfterWall = offset; }

protected:
    void VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) override;
    // The wall being built becomes the last one spawned until its after volume.
    void SpawnWallHandle(Wall& wall) override;
    // Biomes end, form input stops and the figure glides onto the wall.
    void BeforeWallHandle(Wall& wall) override;
    // Scores like an ordinary wall, leaving the near-miss combo alone.
    void PassWallHandle(Wall& wall) override;
    // Spawning and form input resume; the next wall stands the extra offset further away.
    void AfterWallHandle(Wall& wall) override;

private:
    float _offsetAfterWall = 0.0f;
    Engine::Ref<Session::SessionPointsCounter> _sessionPointsCounter;
    Engine::Ref<Walls::Core::SessionWallSpawner> _sessionWallSpawner;
    Engine::Ref<Player::PlayerFigureSpawner> _playerFigureSpawner;
    Engine::Ref<Move::PlayerMover> _playerMover;
    Engine::Ref<Biomes::Core::BiomeLifetimeUpdater> _biomeLifetimeService;
    Engine::Ref<Walls::Core::PassedWallCleaner> _passedWallCleaner;
    Engine::Ref<Biomes::Core::ActiveBiomesContainer> _activeBiomesContainer;
    Engine::Ref<Levels::SessionExperienceAdder> _sessionExperienceAdder;
    Engine::Ref<Statistics::SessionSummaryCollector> _sessionStatisticCollector;
};

}  // namespace Quillo::Walls::Handlers
