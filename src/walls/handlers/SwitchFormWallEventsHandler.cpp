/*
 * Pauses the session around a switch-form wall and resumes it afterwards. Building the wall turns
 * wall spawning off, and its front volume clears the biomes, turns figure spawning off and stops
 * the mover. The pass is then scored, and the after volume turns both spawners on again and
 * requests the next wall. The off and on calls sit in different callbacks, so within this handler
 * resuming depends on the after volume firing.
 */
#include "walls/handlers/SwitchFormWallEventsHandler.h"

#include <cstdint>

#include "biomes/core/ActiveBiomesContainer.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "engine/RequiredRef.h"
#include "player/PlayerFigureSpawner.h"
#include "player/move/PlayerMover.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "session/ObjectsInScene.h"
#include "session/SessionPointsCounter.h"
#include "walls/Wall.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Walls::Handlers {

void SwitchFormWallEventsHandler::VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _sessionPointsCounter = objectsInScene.SessionPointsCounter();
    _sessionWallSpawner = objectsInScene.SessionWallSpawner();
    _playerFigureSpawner = objectsInScene.PlayerFigureSpawner();
    _playerMover = objectsInScene.PlayerMover();
    _biomeLifetimeService = objectsInScene.BiomeLifetimeService();
    _passedWallCleaner = objectsInScene.PassedWallCleaner();
    _activeBiomesContainer = objectsInScene.ActiveBiomesContainer();
    _sessionExperienceAdder = objectsInScene.SessionExperienceAdder();
    _sessionStatisticCollector = objectsInScene.SessionStatisticCollector();

    const Engine::RefOwner owner("SwitchFormWallEventsHandler");
    Engine::RequireRef(owner, _sessionPointsCounter, "sessionPointsCounter");
    Engine::RequireRef(owner, _sessionWallSpawner, "sessionWallSpawner");
    Engine::RequireRef(owner, _playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(owner, _playerMover, "playerMover");
    Engine::RequireRef(owner, _biomeLifetimeService, "biomeLifetimeService");
    Engine::RequireRef(owner, _passedWallCleaner, "passedWallCleaner");
    Engine::RequireRef(owner, _activeBiomesContainer, "activeBiomesContainer");
    Engine::RequireRef(owner, _sessionExperienceAdder, "sessionExperienceAdder");
    Engine::RequireRef(owner, _sessionStatisticCollector, "sessionStatisticCollector");
}

void SwitchFormWallEventsHandler::SpawnWallHandle(Wall&) {
    // Runs from Activate rather than from a volume, so spawning goes off when the wall is built,
    // not when the player reaches it.
    if (auto* spawner = _sessionWallSpawner.Get()) spawner->SetIsSpawn(false);
}

void SwitchFormWallEventsHandler::BeforeWallHandle(Wall& wall) {
    // Each component is looked up on its own, so a missing one does not keep the others from being
    // stopped.
    if (auto* biomes = _activeBiomesContainer.Get()) biomes->RemoveAllBiomes();
    if (auto* figures = _playerFigureSpawner.Get()) figures->SetIsSpawn(false);
    if (auto* mover = _playerMover.Get()) {
        mover->Stop();
        mover->SetSwitchFigureWall(&wall);
    }
}

void SwitchFormWallEventsHandler::PassWallHandle(Wall& wall) {
    if (auto* points = _sessionPointsCounter.Get()) points->AddPoints();
    if (auto* cleaner = _passedWallCleaner.Get()) cleaner->Clean(wall);
    if (auto* lifetime = _biomeLifetimeService.Get()) lifetime->UpdateLifeTime();
    // Yields 0 when there is no adder, so the statistics still count the pass.
    const std::int32_t experience = [&] {
        auto* adder = _sessionExperienceAdder.Get();
        return adder ? adder->AddForPassingWall(wall.Point()) : 0;
    }();
    if (auto* statistics = _sessionStatisticCollector.Get()) statistics->CountPassedWall(experience);
}

void SwitchFormWallEventsHandler::AfterWallHandle(Wall&) {
    if (auto* spawner = _sessionWallSpawner.Get()) {
        // The switch and the extra distance are both set before Spawn, because they are meant for
        // the wall that this call requests. A handler constructed with an offset of 12 passes 12
        // here; a default-constructed one passes 0 unless the setter changed it.
        spawner->SetIsSpawn(true);
        spawner->OffsetDistanceForNextWall(_offsetAfterWall);
        spawner->Spawn();
    }
    // Kept outside the spawner check, so figure spawning resumes even without a wall spawner.
    if (auto* figures = _playerFigureSpawner.Get()) figures->SetIsSpawn(true);
}

}  // namespace Quillo::Walls::Handlers
