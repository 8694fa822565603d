// Travels with the figure and reports every wall whose pass volume it crosses.
#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "player/move/core/PhysicMovingComponent.h"

namespace Quillo::Walls {
class Wall;
}

namespace Quillo::Player::Detectors {

class WallPassingDetector : public Move::Core::PhysicMovingComponent {
public:
    // The last wall reported, or none.
    Walls::Wall* LastPassedWall() const { return _lastPassedWall.Get(); }

    Engine::Event<Walls::Wall&> OnWallPassing;

protected:
    // A pass volume is reported and moved to the collided layer; every other volume is left as it is.
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Walls::Wall> _lastPassedWall;
};

}  // namespace Quillo::Player::Detectors
