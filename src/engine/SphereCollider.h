// A sphere collider: a centre in the object's local space and a radius scaled by the largest world scale.
#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace Quillo::Engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        MarkShapeChanged();
    }
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        MarkShapeChanged();
    }

protected:
    WorldShape MakeWorldShape(const WorldPose& pose) const override;

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace Quillo::Engine
