// A sphere collider: a centre in the object's local space and a radius scaled by the largest world scale.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"

namespace Quillo::Engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        _posed.reset();
        MarkShapeChanged();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        _posed.reset();
        MarkShapeChanged();
    }

protected:
    WorldShape MakeWorldShape(const WorldPose& pose) const override;

private:
    // What the shape takes from the pose's rotation and scale, kept while they stay the same to the bit.
    struct Posed {
        glm::quat rotation;
        glm::vec3 scale;
        glm::vec3 offset;  // the centre from the pose's position
        float radius = 0.0f;
    };

    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    mutable std::optional<Posed> _posed;
};

}  // namespace Quillo::Engine
