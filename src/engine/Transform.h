// An object's position, rotation and scale, local to its parent, with world-space views.
#pragma once

#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Quillo::Engine {

class GameObject;
class Transform;

// An object's world position, rotation and scale (the product of the scales up the chain, no shear).
struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::vec3 TransformPoint(const glm::vec3& local) const { return position + rotation * (scale * local); }
};

// Whether two values are the same to the bit, so that what was computed from one holds for the other (-0 and 0
// differ, a NaN matches itself).
inline bool SameBits(float a, float b) {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
inline bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const glm::quat& a, const glm::quat& b) {
    return SameBits(a.w, b.w) && SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Told when a watched transform, or one above it, changes or is moved to another parent.
class TransformWatcher {
public:
    virtual ~TransformWatcher() = default;
    virtual void OnWatchedTransformChanged(Transform& transform) = 0;

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *_owner; }
    Transform* Parent() const;

    const glm::vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    // World scale as the product of the scales up the chain (no shear).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }

    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates by Euler angles in degrees, in local space.
    void Rotate(const glm::vec3& eulerDegrees);

    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;

    // The world pose composed from the top of the chain down, one level at a time; kept until the change
    // count moves.
    const WorldPose& ComposedPose() const;

    // Raised whenever this transform's local values change, when one above it changes, and when its object
    // moves to another parent: equal counts mean an equal world pose.
    std::uint64_t ChangeCount() const { return _changeCount; }
    // Raises the count here and below, telling the watchers on the way; for changes the setters cannot see.
    void MarkChanged() { Raise(false); }
    // Raised when this object, or one above it, moves to another parent (the chain above it changed).
    std::uint64_t HierarchyCount() const { return _hierarchyCount; }
    // Raises both counts here and below; the object tree calls it when an object is attached or moved.
    void MarkReparented() { Raise(true); }

    // One watcher at a time, counted, so that several users on one object (colliders) can share it.
    void Watch(TransformWatcher& watcher);
    void Unwatch(const TransformWatcher& watcher);
    TransformWatcher* Watcher() const { return _watcher; }

private:
    void Raise(bool reparented);
    // One level of InverseTransformPoint: from the parent's space into this transform's.
    glm::vec3 InverseLocal(const glm::vec3& inParent) const {
        const glm::vec3 unrotated = _inverseLocalRotation * (inParent - _localPosition);
        if (_unitScale) return unrotated;
        const glm::vec3& s = _localScale;
        return {s.x != 0 ? unrotated.x / s.x : 0.0f, s.y != 0 ? unrotated.y / s.y : 0.0f,
                s.z != 0 ? unrotated.z / s.z : 0.0f};
    }
    // Applies the levels chain[count - 1] (the topmost) down to chain[0] to point.
    static glm::vec3 InverseFrom(const Transform* const* chain, int count, glm::vec3 point);

    GameObject* _owner;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // Kept with the local values for InverseTransformPoint, which every world write walks up the chain.
    glm::quat _inverseLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _unitScale = true;
    std::uint64_t _changeCount = 0;
    std::uint64_t _hierarchyCount = 0;
    mutable WorldPose _composed;
    mutable std::uint64_t _composedCount = ~std::uint64_t{0};
    // Raised by the local setters; with the parent's world rotation and scale it keys what the composed pose
    // takes from them (the rotation, the scale and the offset from the parent's position).
    std::uint64_t _localCount = 0;
    mutable std::uint64_t _composedLocalCount = ~std::uint64_t{0};
    mutable glm::quat _composedAbove{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _composedAboveScale{1.0f};
    mutable glm::vec3 _composedOffset{0.0f};
    TransformWatcher* _watcher = nullptr;
    int _watchCount = 0;
};

}  // namespace Quillo::Engine
