#include "player/figures/FigureShard.h"

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::Figures {

void FigureShard::Start() { _defaultPosition = GetTransform().LocalPosition(); }

void FigureShard::BreakAway() {
    _isCollided = true;
    if (Engine::Rigidbody* body = Body()) body->SetEnabled(true);
}

void FigureShard::OnCollisionEnter(const Engine::Collision& collision) {
    const glm::vec3 n = collision.contact.normal;
    if (Engine::Rigidbody* body = Body()) {
        // The piece's own velocity loses its part into the contact, as the figure's body did when it carried the
        // piece (a loose piece's own body already has): the piece breaks away with it.
        const glm::vec3 velocity = body->Velocity();
        const float into = glm::dot(velocity, n);
        if (into < 0.0f) body->SetVelocity(velocity - into * n);
        const glm::vec3 v{0.0f, 0.0f, _reflectForce};
        body->AddForce(v - 2.0f * glm::dot(n, v) * n, Engine::ForceMode::Impulse);
    }

    if (_isCollided) return;
    const Engine::GameObject& other =
        collision.collider ? collision.collider->GetGameObject() : collision.GetGameObject();
    // Only the hole panel breaks the figure; the outer frame alone does not.
    if (other.GetComponentInParent<Walls::Constructor::Details::WallInternalDetail>()) OnWallCollision.Raise();
}

void FigureShard::SetColor(const glm::vec4& color) {
    if (!_shardRenderer) _shardRenderer = GetComponent<Engine::MeshRenderer>();
    if (Engine::MeshRenderer* renderer = _shardRenderer.Get())
        renderer->GetMaterial().SetColor(_colorParameterName, color);
}

}  // namespace Quillo::Figures
