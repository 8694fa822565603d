/*
 * Ties a collider to the physics world: enabling registers it, disabling or destroying it takes it
 * out, and trigger or shape changes mark the world's statics stale.
 */
#include "engine/Collider.h"

#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

namespace Quillo::Engine {

GameObject& Collision::GetGameObject() const { return collider->GetGameObject(); }

Collider::~Collider() {
    if (_world) _world->Forget(*this);
}

// Either side may be the panel, so both orders are tried. Hole form 0 is excluded, or two plain
// colliders with body form 0 would pass each other.
bool Collider::LetsThrough(const Collider& a, const Collider& b) {
    const auto lets = [](const Collider& panel, const Collider& other) {
        return panel._passesAllForms || (panel._holeForm != 0 && other._bodyForm == panel._holeForm);
    };
    return lets(a, b) || lets(b, a);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    if (_world) _world->MarkStaticsStale();
}

void Collider::MarkShapeChanged() {
    _shapeChanged = true;
    if (_world) _world->MarkStaticsStale();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The cached link needs the world's body version; without a world the hierarchy is searched
    // afresh.
    if (_world) return _body.Resolve(&GetGameObject(), _world->BodyVersion());
    return GetGameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() { GetScene().Physics().Register(*this); }

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

}  // namespace Quillo::Engine
