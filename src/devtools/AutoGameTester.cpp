#include "devtools/AutoGameTester.h"

#include "player/PlayerFigureSpawner.h"
#include "player/detectors/WallPassingDetector.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::Tests {

AutoGameTester::AutoGameTester(const Settings& settings)
    : _spawnedWallContainer(settings.spawnedWallContainer),
      _playerFigureSpawner(settings.playerFigureSpawner),
      _wallPassingDetector(settings.wallPassingDetector) {}

void AutoGameTester::OnEnable() {
    if (auto* detector = _wallPassingDetector.Get())
        _passingToken = detector->OnWallPassing.Subscribe([this](Walls::Wall& wall) { OnWallPassing(wall); });
}

void AutoGameTester::OnDisable() {
    if (auto* detector = _wallPassingDetector.Get()) detector->OnWallPassing.Unsubscribe(&_passingToken);
    _passingToken = {};
}

void AutoGameTester::HandleStart() {
    _passedWalls = 0;
    _needChange = false;
    // The dispatcher calls hidden handlers too.
    if (!GetGameObject().ActiveInHierarchy() || LetGo()) return;
    auto* container = _spawnedWallContainer.Get();
    auto* spawner = _playerFigureSpawner.Get();
    if (!container || !spawner) return;
    const auto walls = container->Container();
    if (walls.empty()) return;
    if (const auto* hole = walls.front()->WallInternalDetail()) spawner->SpawnFigure(hole->InternalForm(), false);
}

void AutoGameTester::OnWallPassing(Walls::Wall& wall) {
    ++_passedWalls;
    if (LetGo()) {
        _needChange = false;
        return;
    }
    ChangeOnNext(wall);
}

void AutoGameTester::ChangeOnNext(Walls::Wall& wall) {
    auto* container = _spawnedWallContainer.Get();
    auto* spawner = _playerFigureSpawner.Get();
    if (!container || !spawner) return;
    const auto next = container->GetNext(&wall, 1);
    if (next.empty()) {
        _lastWall = &wall;
        _needChange = true;
        return;
    }
    const auto* hole = next.front()->WallInternalDetail();
    if (!hole || hole->InternalForm() == Forms::InternalForms::SwitchSphere) return;
    spawner->SpawnFigure(hole->InternalForm(), false);
    _needChange = false;
}

void AutoGameTester::Update() {
    if (!_needChange) return;
    // A wall that went away while the tester waited leaves nothing to follow.
    Walls::Wall* last = _lastWall.Get();
    if (!last) {
        _needChange = false;
        return;
    }
    ChangeOnNext(*last);
}

}  // namespace Quillo::Tests
