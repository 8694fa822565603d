// A box collider: a centre and a size in the object's local space, oriented and scaled by its transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/Collider.h"

namespace Quillo::Engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        MarkShapeChanged();
    }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        MarkShapeChanged();
    }

protected:
    WorldShape MakeWorldShape(const WorldPose& pose) const override;

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace Quillo::Engine
