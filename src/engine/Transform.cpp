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
    if (!parent) return _localPosition;
    return parent->Position() + parent->Rotation() * (parent->LossyScale() * _localPosition);
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    if (!parent) {
        _localPosition = position;
        return;
    }
    _localPosition = parent->InverseTransformPoint(position);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    _localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    _localRotation = glm::normalize(_localRotation * glm::quat(glm::radians(eulerDegrees)));
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return Position() + Rotation() * (LossyScale() * localPoint);
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 scale = LossyScale();
    const glm::vec3 unrotated = glm::inverse(Rotation()) * (worldPoint - Position());
    return {scale.x != 0 ? unrotated.x / scale.x : 0.0f, scale.y != 0 ? unrotated.y / scale.y : 0.0f,
            scale.z != 0 ? unrotated.z / scale.z : 0.0f};
}

}  // namespace Quillo::Engine
