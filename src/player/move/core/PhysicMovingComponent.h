// Drives the physics body on its object: a forward impulse that the body then coasts on, or rest.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class Rigidbody;
}

namespace Quillo::Move::Core {

class PhysicMovingComponent : public Engine::Component {
public:
    // Brings the body to rest (clears its velocity); does nothing without a body.
    void Stop();
    // Stops the body, then gives it one impulse of (0, 0, speed) in world space.
    void Move(float speed);

    Engine::Rigidbody* Body() const { return _body.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Rigidbody> _body;
};

}  // namespace Quillo::Move::Core
