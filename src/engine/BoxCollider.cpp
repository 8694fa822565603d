#include "engine/BoxCollider.h"

namespace Quillo::Engine {

WorldShape BoxCollider::MakeWorldShape(const WorldPose& pose) const {
    return WorldShape::Box(pose.TransformPoint(_center), pose.rotation, pose.scale * _size * 0.5f);
}

}  // namespace Quillo::Engine
