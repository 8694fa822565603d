/*
 * Spawns walls until the container holds the configured number, each placed one spacing beyond the
 * last live wall and built from the preset chosen by its number. Awake subscribes Spawn to the
 * change of forms, so a change refills the row. The spacing is a stored base plus a one-shot
 * offset and the owned shares; the end of a session restores the base and clears the other two.
 */
#include "walls/core/SessionWallSpawner.h"

#include <utility>

#include "engine/RequiredRef.h"
#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Walls::Core {

SessionWallSpawner::SessionWallSpawner(Settings settings) : _settings(std::move(settings)) {}

void SessionWallSpawner::Awake() {
    Engine::RequireRef(*this, _settings.sessionFormsSettings, "sessionFormsSettings");
    Engine::RequireRef(*this, _settings.wallPresetFactory, "wallPresetFactory");
    Engine::RequireRef(*this, _settings.spawnedWallContainer, "spawnedWallContainer");
    Engine::RequireRef(*this, _settings.wallTemplate, "wallTemplate");
    _distanceBetweenWalls = _settings.defaultIntervalZ;
    // The wall constructor is looked up on this same object, not passed in through the settings.
    _wallConstructor = GetComponent<Constructor::WallConstructor>();
    Engine::RequireRef(*this, _wallConstructor, "wallConstructor");
    if (auto* settings = _settings.sessionFormsSettings.Get())
        _changeFormsToken = settings->OnChangeForms.Subscribe([this] { Spawn(); });
}

// The subscribed callback captures this, so it must be removed before the spawner goes away.
void SessionWallSpawner::OnDestroy() {
    if (auto* settings = _settings.sessionFormsSettings.Get()) settings->OnChangeForms.Unsubscribe(&_changeFormsToken);
}

// Only allows spawning again; walls appear at the next Spawn call.
void SessionWallSpawner::HandleInitialize() { _isSpawn = true; }

// The share counter is not reset, so a handle kept from the ended session can never match a share
// added later.
void SessionWallSpawner::HandleDestroy() {
    _distanceBetweenWalls = _settings.defaultIntervalZ;
    _lastOffset.reset();
    _distanceShares.clear();
}

float SessionWallSpawner::DistanceBetweenWalls() const {
    float distance = _distanceBetweenWalls + _lastOffset.value_or(0.0f);
    for (const auto& [id, amount] : _distanceShares) distance += amount;
    return distance;
}

// With an offset of 5 and a share of -3, a distance of 25 stores a base of 23, and
// DistanceBetweenWalls then gives 25.
void SessionWallSpawner::SetDistanceBetweenWalls(float distance) {
    float others = _lastOffset.value_or(0.0f);
    for (const auto& [id, amount] : _distanceShares) others += amount;
    _distanceBetweenWalls = distance - others;
}

SessionWallSpawner::DistanceShare SessionWallSpawner::AddDistanceShare(float amount) {
    // Incrementing first makes 1 the first id, which leaves 0 to mean an empty handle.
    const DistanceShare share{++_lastShareId};
    _distanceShares.emplace(share.id, amount);
    return share;
}

void SessionWallSpawner::SetDistanceShare(DistanceShare share, float amount) {
    if (share) _distanceShares.insert_or_assign(share.id, amount);
}

void SessionWallSpawner::RemoveDistanceShare(DistanceShare* share) {
    // An empty handle has id 0, which no share uses, so erasing it changes nothing. The pointer
    // itself must not be null.
    _distanceShares.erase(share->id);
    *share = {};
}

// Gives 0 for an empty handle and for a share that was removed or cleared.
float SessionWallSpawner::DistanceShareAmount(DistanceShare share) const {
    const auto it = _distanceShares.find(share.id);
    return it == _distanceShares.end() ? 0.0f : it->second;
}

void SessionWallSpawner::Spawn() {
    SpawnedWallContainer* container = _settings.spawnedWallContainer.Get();
    Constructor::WallConstructor* constructor = _wallConstructor.Get();
    Constructor::Presets::WallPresetFactory* factory = _settings.wallPresetFactory.Get();
    if (!container || !constructor || !factory || !_settings.wallTemplate) return;

    // Both conditions are tested again for each wall, so an OnWallSpawn subscriber can stop the
    // loop by turning spawning off.
    while (static_cast<int>(container->Count()) < _settings.constantWallsCount && _isSpawn) {
        const Wall* last = container->Last();
        const float distance = DistanceBetweenWalls();
        // With a spacing of 20 the first wall stands at z 20 and the next at 40.
        const float z = last ? last->GetTransform().Position().z + distance : distance;
        Wall& wall = GetScene().Instantiate(*_settings.wallTemplate, nullptr, {0.0f, 0.0f, z});
        // Numbers start at 1 and must be set before construction, because the factory chooses the
        // preset by them.
        wall.SetPoint(last ? last->Point() + 1 : 1);

        constructor->BeginConstruct(wall).AddByPreset(factory->Get(wall.Point())).Construct();

        // Cleared before the event is raised, so an offset requested by a subscriber survives for
        // the next wall.
        _lastOffset.reset();
        container->AddWall(wall);
        if (OnWallSpawn.HasSubscribers()) OnWallSpawn.Raise(wall);
    }
}

// Requests add up until a wall uses them: 5 and then 3 give 8.
void SessionWallSpawner::OffsetDistanceForNextWall(float offset) { _lastOffset = _lastOffset.value_or(0.0f) + offset; }

}  // namespace Quillo::Walls::Core
