/*
 * Builds the box's world shape, recomputing its rotated part only when needed.
 */
#include "engine/BoxCollider.h"

namespace Quillo::Engine {

WorldShape BoxCollider::MakeWorldShape(const WorldPose& pose) const {
    // The empty test comes first because the others read through _posed; both setters empty it.
    if (!_posed || !SameBits(_posed->rotation, pose.rotation) || !SameBits(_posed->scale, pose.scale))
        _posed = Posed{pose.rotation, pose.scale, pose.rotation * (pose.scale * _center),
                       BoxFrame::Of(pose.rotation, pose.scale * _size * 0.5f)};
    // As pose.TransformPoint(_center), term for term.
    return WorldShape::Box(pose.position + _posed->offset, _posed->frame);
}

}  // namespace Quillo::Engine
