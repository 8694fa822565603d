// One piece of the figure: a collider on the figure's body while the figure is whole, a body of its own once the
// figure breaks.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/RenderContract.h"
#include "player/move/core/PhysicMovingComponent.h"

namespace Quillo::Engine {
class MeshRenderer;
}

namespace Quillo::Figures {

class FigureShard : public Move::Core::PhysicMovingComponent {
public:
    static constexpr const char* DefaultColorParameterName = Engine::RenderContract::ColorShape;

    bool IsCollided() const { return _isCollided; }
    void SetIsCollided(bool collided) { _isCollided = collided; }
    // Lets the piece loose: its own body takes over from the figure's, moving on with the piece's velocity.
    void BreakAway();
    float ReflectForce() const { return _reflectForce; }
    void SetReflectForce(float value) { _reflectForce = value; }
    // Sets the figure colour on this piece's own material instance.
    void SetColor(const glm::vec4& color);

    // The position relative to the figure recorded before the first frame.
    const glm::vec3& DefaultPosition() const { return _defaultPosition; }

    // Raised when the piece, still held, hits a wall's hole panel.
    Engine::Event<> OnWallCollision;

protected:
    void Start() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    float _reflectForce = 0.5f;
    Engine::Ref<Engine::MeshRenderer> _shardRenderer;
    std::string _colorParameterName = DefaultColorParameterName;
    glm::vec3 _defaultPosition{0.0f};
    bool _isCollided = false;
};

}  // namespace Quillo::Figures
