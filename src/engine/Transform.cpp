#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace Quillo::Engine {

Transform* Transform::Parent() const {
    GameObject* parent = _owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    ++_localCount;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    _inverseLocalRotation = glm::inverse(rotation);
    ++_localCount;
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    _unitScale = scale == glm::vec3(1.0f);
    ++_localCount;
    MarkChanged();
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(glm::normalize(_localRotation * glm::quat(glm::radians(eulerDegrees))));
}

const WorldPose& Transform::ComposedPose() const {
    if (_composedCount == _changeCount) return _composed;
    if (const Transform* parent = Parent()) {
        const WorldPose& above = parent->ComposedPose();
        // Below a parent that only moved, the rotation, the scale and the offset from its position stand.
        if (_composedLocalCount != _localCount || !SameBits(_composedAbove, above.rotation) ||
            !SameBits(_composedAboveScale, above.scale)) {
            _composedAbove = above.rotation;
            _composedAboveScale = above.scale;
            _composedLocalCount = _localCount;
            _composedOffset = above.rotation * (above.scale * _localPosition);
            _composed.rotation = above.rotation * _localRotation;
            _composed.scale = above.scale * _localScale;
        }
        _composed.position = above.position + _composedOffset;
    } else {
        _composed = {_localPosition, _localRotation, _localScale};
        _composedLocalCount = ~std::uint64_t{0};
    }
    _composedCount = _changeCount;
    return _composed;
}

void Transform::Raise(bool reparented) {
    ++_changeCount;
    if (reparented) ++_hierarchyCount;
    if (_watcher) _watcher->OnWatchedTransformChanged(*this);
    for (const auto& child : _owner->Children()) child->GetTransform().Raise(reparented);
}

void Transform::Watch(TransformWatcher& watcher) {
    if (_watcher != &watcher) _watchCount = 0;
    _watcher = &watcher;
    ++_watchCount;
}

void Transform::Unwatch(const TransformWatcher& watcher) {
    if (_watcher != &watcher || _watchCount == 0) return;
    if (--_watchCount == 0) _watcher = nullptr;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

// Both walk the chain one level at a time (scale, rotate, translate), exactly as LocalToWorldMatrix composes it,
// so world positions agree with the drawn matrix even under rotated, non-uniformly scaled parents.
glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    const glm::vec3 inParent = _localPosition + _localRotation * (_localScale * localPoint);
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    // From the top of the chain down, one level at a time; a loop rather than a recursion, so that the point
    // stays in registers between the levels (the same operations in the same order, so the same bits).
    constexpr int MaxLevels = 32;
    const Transform* chain[MaxLevels];
    int count = 0;
    for (const Transform* at = this; at; at = at->Parent()) {
        // Deeper than any scene of the game: the levels above the ones kept go first, as the loop would.
        if (count == MaxLevels) return InverseFrom(chain, count, at->InverseTransformPoint(worldPoint));
        chain[count++] = at;
    }
    return InverseFrom(chain, count, worldPoint);
}

glm::vec3 Transform::InverseFrom(const Transform* const* chain, int count, glm::vec3 point) {
    for (int i = count - 1; i >= 0; --i) point = chain[i]->InverseLocal(point);
    return point;
}

}  // namespace Quillo::Engine
