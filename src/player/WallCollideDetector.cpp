/*
 * Turns a wall hit by the current figure into the end of the run. The spawner's events keep one
 * figure watched at a time; a hit on it reaches Collide, which asks FailRun first, then raises
 * OnCrash, plays the sound and the burst, and ends the session last. LeaveRun uses the same check
 * and report but skips the crash effects. FailRun refuses once the session state reads End, so the
 * report has to come before EndSession.
 */
#include "player/WallCollideDetector.h"

#include <utility>

#include "analytics/IPublisherAnalytics.h"
#include "engine/AudioSource.h"
#include "engine/RequiredRef.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "player/particles/CrashBurst.h"
#include "repository/SaveDataRepository.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"

namespace Quillo::Player {

WallCollideDetector::WallCollideDetector(Settings settings) : _settings(std::move(settings)) {}

void WallCollideDetector::Awake() {
    Engine::RequireRef(*this, _settings.sessionStateProvider, "sessionStateProvider");
    Engine::RequireRef(*this, _settings.playerFigureSpawner, "playerFigureSpawner");
    Engine::RequireRef(*this, _settings.destroyFigureAudioPlayer, "destroyFigureAudioPlayer");
    Engine::RequireRef(*this, _settings.sessionPointsCounter, "sessionPointsCounter");
    PlayerFigureSpawner* spawner = _settings.playerFigureSpawner.Get();
    if (!spawner) return;
    // Both handlers hold this component's pointer, so OnDestroy has to take them off the spawner
    // again.
    _spawnToken =
        spawner->OnSpawnFigure.Subscribe([this](Figures::Figure& figure) { SubscribeOnWallCollision(figure); });
    _destroyToken =
        spawner->OnDestroyFigure.Subscribe([this](Figures::Figure& figure) { UnsubscribeOnWallCollision(figure); });
}

void WallCollideDetector::OnDestroy() {
    if (PlayerFigureSpawner* spawner = _settings.playerFigureSpawner.Get()) {
        spawner->OnSpawnFigure.Unsubscribe(&_spawnToken);
        spawner->OnDestroyFigure.Unsubscribe(&_destroyToken);
    }
    StopWatching();
}

void WallCollideDetector::SetCrashBurst(Particles::CrashBurst* burst) { _crashBurst = burst; }

void WallCollideDetector::SubscribeOnWallCollision(Figures::Figure& figure) {
    // Stopping first keeps a single watch even when a spawn arrives with no destroy notice for the
    // previous figure.
    StopWatching();
    _watched = {&figure, figure.SubscribeOnWallCollision([this] { Collide(); })};
}

void WallCollideDetector::UnsubscribeOnWallCollision(Figures::Figure& figure) {
    // A late notice about an older figure must not drop its replacement: if B is already watched
    // when A is reported gone, nothing changes.
    if (_watched.figure.Get() == &figure) StopWatching();
}

void WallCollideDetector::StopWatching() {
    if (Figures::Figure* figure = _watched.figure.Get()) figure->UnsubscribeOnWallCollision(_watched.token);
    // Emptying the record makes a repeated call do nothing, as when OnDestroy follows the figure's
    // own destroy notice.
    _watched = {};
}

void WallCollideDetector::Collide() {
    if (!_isDetectCollisions) return;
    if (!FailRun()) return;
    if (Figures::Figure* figure = _watched.figure.Get()) OnCrash.Raise(*figure);
    if (Engine::AudioSource* crash = _settings.destroyFigureAudioPlayer.Get()) crash->Play();
    // The figure is looked up again because OnCrash handlers have run in between and may have
    // ended the watch.
    if (Particles::CrashBurst* burst = _crashBurst.Get(); burst && _watched.figure)
        burst->Burst(_watched.figure->GetTransform().Position());
    if (Session::SessionStateProvider* provider = _settings.sessionStateProvider.Get()) provider->EndSession();
}

void WallCollideDetector::LeaveRun() {
    const Session::SessionStateProvider* provider = _settings.sessionStateProvider.Get();
    // Leaving counts as a failure only in a started run; the detection switch that Collide obeys
    // plays no part here.
    if (!provider || provider->State() != Session::SessionStates::Started) return;
    if (!FailRun()) return;
    if (Session::SessionStateProvider* running = _settings.sessionStateProvider.Get()) running->EndSession();
}

bool WallCollideDetector::FailRun() {
    // A run ends once: a figure touching a panel after that reports and pays nothing again.
    if (const Session::SessionStateProvider* provider = _settings.sessionStateProvider.Get();
        provider && provider->State() == Session::SessionStates::End)
        return false;
    if (_settings.publisherAnalytics) {  // optional: a game without the SDK reports nothing
        Analytics::LevelEvent failure;
        failure.levelNumber = 0;
        // A missing source is reported as 0, so the failure event is still sent.
        failure.attemptNumber = _saveData ? _saveData->AttemptNumber() : 0;
        const Session::SessionPointsCounter* counter = _settings.sessionPointsCounter.Get();
        failure.score = counter ? counter->Points() : 0;
        _settings.publisherAnalytics->LevelFail(failure);
    }
    // True even with no analytics set, so the crash effects and the end of the run do not depend
    // on reporting.
    return true;
}

}  // namespace Quillo::Player
