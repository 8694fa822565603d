#include "player/move/core/PhysicMovingComponent.h"

#include "engine/RequiredRef.h"
#include "engine/Rigidbody.h"

namespace Quillo::Move::Core {

void PhysicMovingComponent::Awake() {
    _body = GetComponent<Engine::Rigidbody>();
    Engine::RequireRef(*this, _body, "body");
}

void PhysicMovingComponent::Stop() {
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::ContinuousSpeculative);
    // Switching kinematic on and off again clears the velocity.
    body->SetIsKinematic(true);
    body->SetIsKinematic(false);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
}

void PhysicMovingComponent::Move(float speed) {
    Stop();
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;
    body->SetIsKinematic(false);
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode::Continuous);
    // Bodies have unit mass and no drag, so this one impulse keeps them at speed units per second.
    body->AddForce({0.0f, 0.0f, speed}, Engine::ForceMode::Impulse);
}

}  // namespace Quillo::Move::Core
