/*
 * Changes the mover's speed as points come in during a run. Awake copies the authored table into a
 * map, HandleStart begins listening to the counter, and each change of points is looked up until
 * HandleEnd stops the listening.
 */
#include "player/PointsSpeedIncreaser.h"

#include <cstdio>
#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "player/move/PlayerMover.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::Player {

PointsSpeedIncreaser::PointsSpeedIncreaser(Settings settings) : _settings(std::move(settings)) {}

void PointsSpeedIncreaser::Awake() {
    Engine::RequireRef(*this, _settings.playerMover, "playerMover");
    Engine::RequireRef(*this, _settings.sessionPointsCounter, "sessionPointsCounter");
    for (const auto& record : _settings.pointsSpeed) _pointsSpeedMap.emplace(record.Key, record.Value);
}

void PointsSpeedIncreaser::HandleStart() {
    auto* counter = _settings.sessionPointsCounter.Get();
    if (!counter) return;
    // Dropped first, so that a second start without an end between leaves one subscription, not
    // two.
    counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = counter->OnPointsChange.Subscribe([this] { TryIncreaseSpeed(); });
}

void PointsSpeedIncreaser::HandleEnd() {
    if (auto* counter = _settings.sessionPointsCounter.Get()) counter->OnPointsChange.Unsubscribe(&_pointsToken);
    _pointsToken = {};
}

void PointsSpeedIncreaser::OnDestroy() { HandleEnd(); }

void PointsSpeedIncreaser::TryIncreaseSpeed() {
    const auto* counter = _settings.sessionPointsCounter.Get();
    auto* mover = _settings.playerMover.Get();
    if (!counter || !mover) return;
    // The match is exact: with a key of 10, going from 9 straight to 11 points changes nothing.
    const auto entry = _pointsSpeedMap.find(counter->Points());
    if (entry == _pointsSpeedMap.end()) return;
    // Read before SetSpeed so the event can carry the difference: 5.0 to 6.5 raises 1.5.
    const float old = mover->Speed();
    mover->SetSpeed(entry->second);
    char line[48];
    std::snprintf(line, sizeof line, "speed %.2f", static_cast<double>(entry->second));
    GetScene().TraceLine(line);
    OnSpeedIncrease.Raise(entry->second - old);
}

}  // namespace Quillo::Player
