/*
 * Writes a line to the scene's trace as the run changes state, a wall is passed, a level is gained
 * or a figure spawns. Awake subscribes a handler to each source and keeps its token, the handlers
 * all write through Line, and OnDestroy hands the same tokens back.
 */
#include "scene/GameTracer.h"

#include <string>

#include "engine/Scene.h"
#include "player/PlayerFigureSpawner.h"
#include "player/detectors/WallPassingDetector.h"
#include "player/figures/Figure.h"
#include "progression/LevelData.h"
#include "session/SessionStateProvider.h"
#include "walls/Wall.h"

namespace Quillo::SceneSetup {

GameTracer::GameTracer(const Settings& settings)
    : _provider(settings.sessionStateProvider),
      _passingDetector(settings.wallPassingDetector),
      _levelData(settings.levelData),
      _figureSpawner(settings.figureSpawner) {}

// Text that arrives while the tracer has no scene is dropped.
void GameTracer::Line(const std::string& text) const {
    if (HasScene()) GetScene().TraceLine(text);
}

void GameTracer::Awake() {
    // Each source is optional: an empty reference leaves its lines out of the trace and the others
    // still report.
    if (auto* provider = _provider.Get()) {
        _initializeToken = provider->OnInitializeSession.Subscribe([this] { Line("run Initialized"); });
        _startToken = provider->OnStartSession.Subscribe([this] { Line("run Started"); });
        _endToken = provider->OnEndSession.Subscribe([this] { Line("run End"); });
        _destroyToken = provider->OnDestroySession.Subscribe([this] { Line("run None"); });
    }
    if (auto* detector = _passingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe(
            [this](Walls::Wall& wall) { Line("wall-pass " + std::to_string(wall.Point())); });
    if (auto* levels = _levelData.Get())
        _levelUpToken = levels->OnLevelUp.Subscribe([this] {
            // The event passes no level, so it is read when the handler runs: a CurrentLevel of 3
            // gives "level-up 3".
            if (const auto* current = _levelData.Get()) Line("level-up " + std::to_string(current->CurrentLevel()));
        });
    if (auto* spawner = _figureSpawner.Get())
        _spawnToken = spawner->OnSpawnFigure.Subscribe(
            [this](Figures::Figure& figure) { Line("form " + std::string(Forms::ToString(figure.InternalForm()))); });
}

// The handlers capture this, so a source that outlived the tracer would call into a dead object if
// they stayed subscribed. A source whose reference is empty by now is skipped.
void GameTracer::OnDestroy() {
    if (auto* provider = _provider.Get()) {
        provider->OnInitializeSession.Unsubscribe(&_initializeToken);
        provider->OnStartSession.Unsubscribe(&_startToken);
        provider->OnEndSession.Unsubscribe(&_endToken);
        provider->OnDestroySession.Unsubscribe(&_destroyToken);
    }
    if (auto* detector = _passingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    if (auto* levels = _levelData.Get()) levels->OnLevelUp.Unsubscribe(&_levelUpToken);
    if (auto* spawner = _figureSpawner.Get()) spawner->OnSpawnFigure.Unsubscribe(&_spawnToken);
}

}  // namespace Quillo::SceneSetup
