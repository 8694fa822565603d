#include "player/WallDistanceDecreaser.h"

#include <cstdio>
#include <utility>

#include "engine/Scene.h"
#include "session/SessionPointsCounter.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Player {

WallDistanceDecreaser::WallDistanceDecreaser(Settings settings)
    : _wallSpawner(settings.wallSpawner),
      _sessionPointsCounter(settings.sessionPointsCounter),
      _pointsDistance(std::move(settings.pointsDistance)) {}

void WallDistanceDecreaser::Awake() {
    for (const auto& record : _pointsDistance) _pointsDistanceMap.emplace(record.Key, record.Value);
}

void WallDistanceDecreaser::HandleStart() {
    auto* counter = _sessionPointsCounter.Get();
    if (!counter) return;
    counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = counter->OnPointsChange.Subscribe([this] { TryIncreaseSpeed(); });
}

void WallDistanceDecreaser::HandleEnd() {
    if (auto* counter = _sessionPointsCounter.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = {};
}

void WallDistanceDecreaser::OnDestroy() { HandleEnd(); }

void WallDistanceDecreaser::TryIncreaseSpeed() {
    const auto* counter = _sessionPointsCounter.Get();
    auto* spawner = _wallSpawner.Get();
    if (!counter || !spawner) return;
    const auto entry = _pointsDistanceMap.find(counter->Points());
    if (entry == _pointsDistanceMap.end()) return;
    // The cut is this component's own share of the spacing: replacing it gives the previous cut back and takes
    // the new one exactly, whatever other shares (gap biomes, the one-shot offset) are applied meanwhile.
    if (!_share) _share = spawner->AddDistanceShare(0.0f);
    spawner->SetDistanceShare(_share, -entry->second);
    _lastValue = entry->second;
    const float gap = spawner->DistanceBetweenWalls();
    char line[48];
    std::snprintf(line, sizeof line, "gap %.2f", static_cast<double>(gap));
    GetScene().TraceLine(line);
}

}  // namespace Quillo::Player
