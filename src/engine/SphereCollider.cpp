#include "engine/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace Quillo::Engine {

WorldShape SphereCollider::MakeWorldShape(const WorldPose& pose) const {
    const glm::vec3 scale = glm::abs(pose.scale);
    return WorldShape::Sphere(pose.TransformPoint(_center), _radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Quillo::Engine
