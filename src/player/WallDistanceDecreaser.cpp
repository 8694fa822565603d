/*
 * Narrows the wall spacing as points are scored. Awake turns the authored table into a map,
 * HandleStart listens to the points counter, and each change looks the new total up and, on a
 * match, resets this component's share of the spawner's distance. HandleEnd stops the listening
 * and also serves OnDestroy.
 */
#include "player/WallDistanceDecreaser.h"

#include <cstdio>
#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "session/SessionPointsCounter.h"
#include "walls/core/SessionWallSpawner.h"

namespace Quillo::Player {

WallDistanceDecreaser::WallDistanceDecreaser(Settings settings) : _settings(std::move(settings)) {}

void WallDistanceDecreaser::Awake() {
    Engine::RequireRef(*this, _settings.wallSpawner, "wallSpawner");
    Engine::RequireRef(*this, _settings.sessionPointsCounter, "sessionPointsCounter");
    for (const auto& record : _settings.pointsDistance) _pointsDistanceMap.emplace(record.Key, record.Value);
}

void WallDistanceDecreaser::HandleStart() {
    auto* counter = _settings.sessionPointsCounter.Get();
    if (!counter) return;
    // Dropping the old token first keeps a repeated start from leaving two subscriptions behind.
    counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = counter->OnPointsChange.Subscribe([this] { TryIncreaseSpeed(); });
}

void WallDistanceDecreaser::HandleEnd() {
    if (auto* counter = _settings.sessionPointsCounter.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = {};
}

void WallDistanceDecreaser::OnDestroy() { HandleEnd(); }

void WallDistanceDecreaser::TryIncreaseSpeed() {
    const auto* counter = _settings.sessionPointsCounter.Get();
    auto* spawner = _settings.wallSpawner.Get();
    if (!counter || !spawner) return;
    // The match is exact: with a key at 10, a total of 9 or 11 changes nothing and the last cut
    // stays.
    const auto entry = _pointsDistanceMap.find(counter->Points());
    if (entry == _pointsDistanceMap.end()) return;
    // The cut is this component's own share of the spacing: replacing it gives the previous cut back and takes
    // the new one exactly, whatever other shares (gap biomes, the one-shot offset) are applied meanwhile.
    if (!_share) _share = spawner->AddDistanceShare(0.0f);
    // Cuts are totals, not increments: after a cut of 2, an entry of 3 sets the share from -2 to
    // -3, not to -5.
    spawner->SetDistanceShare(_share, -entry->second);
    _lastValue = entry->second;
    const float gap = spawner->DistanceBetweenWalls();
    char line[48];
    std::snprintf(line, sizeof line, "gap %.2f", static_cast<double>(gap));
    GetScene().TraceLine(line);
}

}  // namespace Quillo::Player
