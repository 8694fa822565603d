/*
 * Guards a body's motion state and ties it to its scene's physics world while it is enabled.
 * Velocity setters and forces only store values here; once the body is kinematic they change
 * nothing.
 */
#include "engine/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"

namespace Quillo::Engine {

Rigidbody::~Rigidbody() {
    if (_world) _world->Forget(*this);
}

void Rigidbody::SetMass(float mass) {
    // AddForce divides by the mass, so it must stay above zero; NaN fails this test too.
    if (mass > 0.0f) _mass = mass;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!_isKinematic) _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (!_isKinematic) _angularVelocity = angularVelocity;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) {
        _velocity = glm::vec3(0.0f);
        _angularVelocity = glm::vec3(0.0f);
        // Drops acceleration gathered before the switch, so it can't act after the body turns
        // dynamic again.
        _pendingAcceleration = glm::vec3(0.0f);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic) return;
    switch (mode) {
        // With mass 2, a force of 10 adds 5 to the pending acceleration; an impulse of 10 adds 5
        // to the velocity.
        case ForceMode::Force: _pendingAcceleration += force / _mass; break;
        case ForceMode::Acceleration: _pendingAcceleration += force; break;
        case ForceMode::Impulse: _velocity += force / _mass; break;
        case ForceMode::VelocityChange: _velocity += force; break;
    }
}

glm::vec3 Rigidbody::Position() const { return GetTransform().Position(); }

void Rigidbody::OnEnable() { GetScene().Physics().Register(*this); }

void Rigidbody::OnDisable() {
    if (_world) _world->Unregister(*this);
}

}  // namespace Quillo::Engine
