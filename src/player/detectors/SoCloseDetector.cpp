/*
 * Remembers the wall of the last volume entered and, when the player asks for a new figure,
 * compares that figure's form with the form of the wall's hole. Equal forms trigger the wall's
 * near-miss volume. The spawn event and the physics callbacks meet only in the remembered wall, so
 * a spawn outside any zone has no effect.
 */
#include "player/detectors/SoCloseDetector.h"

#include "engine/Collider.h"
#include "engine/RequiredRef.h"
#include "player/Layers.h"
#include "player/PlayerFigureSpawner.h"
#include "player/figures/Figure.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::Player::Detectors {

void SoCloseDetector::Awake() {
    Engine::RequireRef(*this, _playerFigureSpawner, "playerFigureSpawner");
    if (auto* spawner = _playerFigureSpawner.Get())
        _inputSpawnToken =
            spawner->OnInputSpawnFigure.Subscribe([this](Figures::Figure& figure) { CheckSoClose(figure); });
}

void SoCloseDetector::OnDestroy() {
    if (auto* spawner = _playerFigureSpawner.Get()) spawner->OnInputSpawnFigure.Unsubscribe(&_inputSpawnToken);
}

void SoCloseDetector::OnTriggerEnter(Engine::Collider& other) {
    // The lookup climbs the parents because the volume may sit below the wall; a volume with no
    // wall above it leaves none remembered.
    _collidedWall = other.GetGameObject().GetComponentInParent<Walls::Wall>();
}

void SoCloseDetector::OnTriggerExit(Engine::Collider& other) {
    _collidedWall = nullptr;
    other.GetGameObject().SetLayer(LayerIndex(Layers::Collided));
}

void SoCloseDetector::CheckSoClose(const Figures::Figure& figure) {
    Walls::Wall* wall = _collidedWall.Get();
    if (!wall) return;
    const auto* hole = wall->WallInternalDetail();
    if (!hole || hole->InternalForm() != figure.InternalForm()) return;
    if (auto* soClose = wall->SoCloseWallTriggerCollider()) soClose->Trigger();
}

}  // namespace Quillo::Player::Detectors
