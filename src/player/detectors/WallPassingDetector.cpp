/*
 * Filters the volumes the detector enters down to pass triggers that have a wall, then records and
 * announces that wall.
 */
#include "player/detectors/WallPassingDetector.h"

#include "engine/Collider.h"
#include "player/Layers.h"
#include "walls/Wall.h"
#include "walls/WallTrigger.h"

namespace Quillo::Player::Detectors {

void WallPassingDetector::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& volume = other.GetGameObject();
    const Walls::WallTrigger* trigger = volume.GetComponent<Walls::WallTrigger>();
    if (!trigger || trigger->Type() != Walls::WallTriggers::Pass) return;
    Walls::Wall* wall = trigger->ParentWall();
    if (!wall) return;
    _lastPassedWall = wall;
    // The wall is recorded beforehand so handlers can read LastPassedWall; the volume is used
    // afterwards, so it must outlive them.
    OnWallPassing.Raise(*wall);
    volume.SetLayer(LayerIndex(Layers::Collided));
}

}  // namespace Quillo::Player::Detectors
