#include "player/WallCollideDetector.h"

#include "analytics/IPublisherAnalytics.h"
#include "engine/AudioSource.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "repository/SaveDataRepository.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"

namespace Quillo::Player {

WallCollideDetector::WallCollideDetector(const Settings& settings)
    : _sessionStateProvider(settings.sessionStateProvider),
      _playerFigureSpawner(settings.playerFigureSpawner),
      _destroyFigureAudioPlayer(settings.destroyFigureAudioPlayer),
      _sessionPointsCounter(settings.sessionPointsCounter),
      _publisherAnalytics(settings.publisherAnalytics) {}

void WallCollideDetector::Awake() {
    PlayerFigureSpawner* spawner = _playerFigureSpawner.Get();
    if (!spawner) return;
    _spawnToken =
        spawner->OnSpawnFigure.Subscribe([this](Figures::Figure& figure) { SubscribeOnWallCollision(figure); });
    _destroyToken =
        spawner->OnDestroyFigure.Subscribe([this](Figures::Figure& figure) { UnsubscribeOnWallCollision(figure); });
}

void WallCollideDetector::OnDestroy() {
    if (PlayerFigureSpawner* spawner = _playerFigureSpawner.Get()) {
        spawner->OnSpawnFigure.Unsubscribe(&_spawnToken);
        spawner->OnDestroyFigure.Unsubscribe(&_destroyToken);
    }
    StopWatching();
}

void WallCollideDetector::SubscribeOnWallCollision(Figures::Figure& figure) {
    StopWatching();
    _watched = {&figure, figure.SubscribeOnWallCollision([this] { Collide(); })};
}

void WallCollideDetector::UnsubscribeOnWallCollision(Figures::Figure& figure) {
    if (_watched.figure.Get() == &figure) StopWatching();
}

void WallCollideDetector::StopWatching() {
    if (Figures::Figure* figure = _watched.figure.Get()) figure->UnsubscribeOnWallCollision(_watched.token);
    _watched = {};
}

void WallCollideDetector::Collide() {
    if (!_isDetectCollisions) return;
    // A run ends once: a figure touching a panel after that reports and pays nothing again.
    if (const Session::SessionStateProvider* provider = _sessionStateProvider.Get();
        provider && provider->State() == Session::SessionStates::End)
        return;
    if (_publisherAnalytics) {
        Analytics::LevelEvent failure;
        failure.levelNumber = 0;
        failure.attemptNumber = _saveData ? _saveData->AttemptNumber() : 0;
        const Session::SessionPointsCounter* counter = _sessionPointsCounter.Get();
        failure.score = counter ? counter->Points() : 0;
        _publisherAnalytics->LevelFail(failure);
    }
    if (Engine::AudioSource* crash = _destroyFigureAudioPlayer.Get()) crash->Play();
    if (Session::SessionStateProvider* provider = _sessionStateProvider.Get()) provider->EndSession();
}

}  // namespace Quillo::Player
