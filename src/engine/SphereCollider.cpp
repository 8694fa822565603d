/*
 * Builds the world sphere from a cached offset and radius, so an object that only moves needs just
 * one vector addition.
 */
#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Engine {

WorldShape SphereCollider::MakeWorldShape(const WorldPose& pose) const {
    if (!_posed || !SameBits(_posed->rotation, pose.rotation) || !SameBits(_posed->scale, pose.scale)) {
        // Mirroring must not shrink the radius: scale (-3, 1, 2) with radius 0.5 gives 1.5; the
        // offset keeps the sign.
        const glm::vec3 scale = glm::abs(pose.scale);
        _posed = Posed{pose.rotation, pose.scale, pose.rotation * (pose.scale * _center),
                       _radius * std::max({scale.x, scale.y, scale.z})};
    }
    // As pose.TransformPoint(_center), term for term.
    return WorldShape::Sphere(pose.position + _posed->offset, _posed->radius);
}

}  // namespace Quillo::Engine
