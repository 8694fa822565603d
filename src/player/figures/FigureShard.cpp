#include "player/figures/FigureShard.h"

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "walls/constructor/details/WallInternalDetail.h"

namespace Quillo::Figures {

void FigureShard::Start() { _defaultPosition = GetTransform().LocalPosition(); }

void FigureShard::LateUpdate() {
    // Every piece is a body of its own; putting it back each frame keeps the figure whole.
    if (!_isCollided) GetTransform().SetLocalPosition(_defaultPosition);
}

void FigureShard::OnCollisionEnter(const Engine::Collision& collision) {
    const glm::vec3 n = collision.contact.normal;
    const glm::vec3 v{0.0f, 0.0f, _reflectForce};
    const glm::vec3 reflected = v - 2.0f * glm::dot(n, v) * n;
    if (Engine::Rigidbody* body = Body()) body->AddForce(reflected, Engine::ForceMode::Impulse);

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
