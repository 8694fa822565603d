// A box collider: a centre and a size in the object's local space, oriented and scaled by its transform.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"

namespace Quillo::Engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center) {
        _center = center;
        _posed.reset();
        MarkShapeChanged();
    }
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) {
        _size = size;
        _posed.reset();
        MarkShapeChanged();
    }

protected:
    WorldShape MakeWorldShape(const WorldPose& pose) const override;

private:
    // What the shape takes from the pose's rotation and scale, kept while they stay the same to the bit: a body
    // that only moves gets its shapes by one addition, with the very numbers a full computation gives.
    struct Posed {
        glm::quat rotation;
        glm::vec3 scale;
        glm::vec3 offset;  // the centre from the pose's position
        BoxFrame frame;
    };

    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    mutable std::optional<Posed> _posed;
};

}  // namespace Quillo::Engine
