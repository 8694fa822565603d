#include "walls/WallTrigger.h"

#include "player/Layers.h"
#include "walls/Wall.h"

namespace Quillo::Walls {

void WallTrigger::Initialize(Wall& wall) { _parentWall = &wall; }

void WallTrigger::Trigger() { Raise(); }

void WallTrigger::OnTriggerEnter(Engine::Collider&) {
    if (!_collideTrigger) return;
    Raise();
    // A fired volume leaves the figure's layers so it cannot fire twice.
    GetGameObject().SetLayer(Player::LayerIndex(Player::Layers::Collided));
}

void WallTrigger::Raise() {
    Wall* wall = _parentWall.Get();
    if (wall && OnTriggered.HasSubscribers()) OnTriggered.Raise(*wall);
}

}  // namespace Quillo::Walls
