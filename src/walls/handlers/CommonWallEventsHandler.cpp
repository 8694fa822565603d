/*
 * Turns the trigger events of an ordinary wall into session effects. A near miss plays its sound,
 * ring and caption immediately but otherwise only raises a flag, which the next pass reads to
 * choose between extra experience with a longer combo and a combo reset. Once the wall is behind,
 * a biome may be created and the spawner is asked for another wall. Scene components are held as
 * references filled at initialization, and each step skips those that are absent.
 */
#include "walls/handlers/CommonWallEventsHandler.h"

#include <cstdint>

#include "biomes/core/BiomeCreator.h"
#include "biomes/core/BiomeLifetimeUpdater.h"
#include "engine/AudioSource.h"
#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "progression/SessionExperienceAdder.h"
#include "progression/SessionSummaryCollector.h"
#include "session/ObjectsInScene.h"
#include "session/SessionPointsCounter.h"
#include "ui/common/FlashingTextItem.h"
#include "walls/Wall.h"
#include "walls/core/PassedWallCleaner.h"
#include "walls/core/SessionWallSpawner.h"
#include "walls/vfx/WallVFXVisualizer.h"

namespace Quillo::Walls::Handlers {

// All nine references are replaced on each call, so none of them keeps pointing into the previous
// scene.
void CommonWallEventsHandler::VirtualInitialize(SessionContainers::ObjectsInScene& objectsInScene) {
    _sessionPointsCounter = objectsInScene.SessionPointsCounter();
    _sessionWallSpawner = objectsInScene.SessionWallSpawner();
    _biomeCreator = objectsInScene.BiomeCreator();
    _biomeLifetimeService = objectsInScene.BiomeLifetimeService();
    _passedWallCleaner = objectsInScene.PassedWallCleaner();
    _sessionExperienceAdder = objectsInScene.SessionExperienceAdder();
    _sessionStatisticCollector = objectsInScene.SessionStatisticCollector();
    _soCloseAudioPlayer = objectsInScene.SoCloseAudioPlayer();
    _soCloseText = objectsInScene.SoCloseText();

    const Engine::RefOwner owner("CommonWallEventsHandler");
    Engine::RequireRef(owner, _sessionPointsCounter, "sessionPointsCounter");
    Engine::RequireRef(owner, _sessionWallSpawner, "sessionWallSpawner");
    Engine::RequireRef(owner, _biomeCreator, "biomeCreator");
    Engine::RequireRef(owner, _biomeLifetimeService, "biomeLifetimeService");
    Engine::RequireRef(owner, _passedWallCleaner, "passedWallCleaner");
    Engine::RequireRef(owner, _sessionExperienceAdder, "sessionExperienceAdder");
    Engine::RequireRef(owner, _sessionStatisticCollector, "sessionStatisticCollector");
    Engine::RequireRef(owner, _soCloseAudioPlayer, "soCloseAudioPlayer");
    Engine::RequireRef(owner, _soCloseText, "soCloseText");
}

void CommonWallEventsHandler::SoCloseWallHandle(Wall& wall) {
    // A flag, not a count: two near misses before one pass still earn a single bonus.
    _wasSoClose = true;
    if (wall.HasScene()) wall.GetScene().TraceLine("near-miss " + std::to_string(wall.Point()));
    if (auto* sound = _soCloseAudioPlayer.Get()) sound->Play();
    if (auto* visualizer = wall.WallVFXVisualizer()) visualizer->Display({VFX::WallVFXs::CircleImpulse});
    if (auto* caption = _soCloseText.Get()) caption->Flash();
}

void CommonWallEventsHandler::PassWallHandle(Wall& wall) {
    if (auto* points = _sessionPointsCounter.Get()) points->AddPoints();
    if (auto* cleaner = _passedWallCleaner.Get()) cleaner->Clean(wall);
    if (auto* lifetime = _biomeLifetimeService.Get()) lifetime->UpdateLifeTime();
    auto* adder = _sessionExperienceAdder.Get();
    auto* statistics = _sessionStatisticCollector.Get();
    // Without an adder the pass is still counted, with 0 experience.
    const std::int32_t wallExperience = adder ? adder->AddForPassingWall(wall.Point()) : 0;
    if (statistics) statistics->CountPassedWall(wallExperience);
    // A pass with no near miss before it ends the combo, and the return skips the bonus below.
    if (!_wasSoClose) {
        if (statistics) statistics->ResetSoCloseCombo();
        return;
    }
    const std::int32_t soCloseExperience = adder ? adder->AddForSoClose(wall.Point()) : 0;
    if (statistics) {
        statistics->CountSoClose(soCloseExperience);
        statistics->IncreaseSoCloseCombo();
    }
    // One near miss pays once; if the flag stayed set, later passes would keep earning the bonus
    // and would not reset the combo.
    _wasSoClose = false;
}

void CommonWallEventsHandler::AfterWallHandle(Wall&) {
    if (auto* creator = _biomeCreator.Get()) {
        // The call needs an output argument, but the result is not read: the spawn below follows
        // whether or not a biome was created.
        Biomes::Core::Biome* created = nullptr;
        creator->TryCreateRandom(created);
    }
    if (auto* spawner = _sessionWallSpawner.Get()) spawner->Spawn();
}

}  // namespace Quillo::Walls::Handlers
