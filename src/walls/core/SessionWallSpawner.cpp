#include "walls/core/SessionWallSpawner.h"

#include "engine/Scene.h"
#include "forms/SessionFormsSettings.h"
#include "walls/constructor/WallConstructor.h"
#include "walls/constructor/presets/WallPresetFactory.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Walls::Core {

SessionWallSpawner::SessionWallSpawner(const Settings& settings)
    : _sessionFormsSettings(settings.sessionFormsSettings),
      _wallPresetFactory(settings.wallPresetFactory),
      _spawnedWallContainer(settings.spawnedWallContainer),
      _wallTemplate(settings.wallTemplate),
      _constantWallsCount(settings.constantWallsCount),
      _defaultIntervalZ(settings.defaultIntervalZ) {}

void SessionWallSpawner::Awake() {
    _distanceBetweenWalls = _defaultIntervalZ;
    _wallConstructor = GetComponent<Constructor::WallConstructor>();
    if (auto* settings = _sessionFormsSettings.Get())
        _changeFormsToken = settings->OnChangeForms.Subscribe([this] { Spawn(); });
}

void SessionWallSpawner::OnDestroy() {
    if (auto* settings = _sessionFormsSettings.Get()) settings->OnChangeForms.Unsubscribe(&_changeFormsToken);
}

void SessionWallSpawner::HandleInitialize() { _isSpawn = true; }

void SessionWallSpawner::HandleDestroy() { _distanceBetweenWalls = _defaultIntervalZ; }

void SessionWallSpawner::Spawn() {
    SpawnedWallContainer* container = _spawnedWallContainer.Get();
    Constructor::WallConstructor* constructor = _wallConstructor.Get();
    Constructor::Presets::WallPresetFactory* factory = _wallPresetFactory.Get();
    if (!container || !constructor || !factory || !_wallTemplate) return;

    while (static_cast<int>(container->Count()) < _constantWallsCount && _isSpawn) {
        const Wall* last = container->Last();
        const float z = last ? last->GetTransform().Position().z + _distanceBetweenWalls : _distanceBetweenWalls;
        Wall& wall = GetScene().Instantiate(*_wallTemplate, nullptr, {0.0f, 0.0f, z});
        wall.SetPoint(last ? last->Point() + 1 : 1);

        constructor->BeginConstruct(wall).AddByPreset(factory->Get(wall.Point())).Construct();

        if (_lastOffset) {
            _distanceBetweenWalls -= *_lastOffset;
            _lastOffset.reset();
        }
        container->AddWall(wall);
        if (OnWallSpawn.HasSubscribers()) OnWallSpawn.Raise(wall);
    }
}

void SessionWallSpawner::OffsetDistanceForNextWall(float offset) {
    _lastOffset = _lastOffset.value_or(0.0f) + offset;
    _distanceBetweenWalls += offset;
}

}  // namespace Quillo::Walls::Core
