// A physics body: velocity, mass and the kinematic switch; the physics step moves it and its colliders.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "engine/BodyLink.h"
#include "engine/Component.h"

namespace Quillo::Engine {

class PhysicsWorld;

enum class CollisionDetectionMode : int {
    Discrete = 0,               // tested where the step ends: a fast body may pass through thin colliders
    Continuous = 1,             // swept along its motion in the step
    ContinuousSpeculative = 2,  // swept as well
};

enum class ForceMode : int {
    Force = 0,           // spread over the next step, scaled by 1 / mass
    Acceleration = 1,    // spread over the next step, whatever the mass
    Impulse = 2,         // at once, scaled by 1 / mass
    VelocityChange = 3,  // at once, whatever the mass
};

// No gravity and no drag: a body keeps its velocity until something changes it. Colliders on its object and
// on objects below it (down to the next body) move with it. Positions are world space and every body is
// simulated on its own, so a body below a moving body keeps its own course.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    // Values that are not above zero are ignored.
    void SetMass(float mass);

    // World-space units per second. Ignored while kinematic.
    const glm::vec3& Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity);
    // World-space axis times radians per second. Ignored while kinematic.
    const glm::vec3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // A kinematic body is moved only by its transform (or MovePosition); switching it on clears the velocity.
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);

    CollisionDetectionMode GetCollisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { _collisionDetectionMode = mode; }
    bool IsContinuous() const { return _collisionDetectionMode != CollisionDetectionMode::Discrete; }

    // Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Moves the body to a world position during the next step, swept like its velocity motion
    // (a kinematic body moves only so; a non-kinematic one moves there and then on by its velocity).
    void MovePosition(const glm::vec3& position) { _pendingPosition = position; }

    // World position of the body's object.
    glm::vec3 Position() const;
    // Enabled in an active object, hence moved by the physics step.
    bool IsSimulated() const { return _world != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    float _mass = 1.0f;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    bool _isKinematic = false;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    glm::vec3 _pendingAcceleration{0.0f};
    std::optional<glm::vec3> _pendingPosition;

    // Kept by the world while the body is registered.
    PhysicsWorld* _world = nullptr;
    BodyLink _parentBody;
    int _stepIndex = -1;
    // The object's depth in the tree, kept with its hierarchy count (which reparenting raises).
    int _depth = 0;
    std::uint64_t _depthHierarchyCount = 0;
    bool _depthKnown = false;
};

}  // namespace Quillo::Engine
