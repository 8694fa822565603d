// What a collision callback learns about a contact: the other side, where and how hard they met.
#pragma once

#include <glm/glm.hpp>

namespace Quillo::Engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    // Where the two surfaces meet, in world space.
    glm::vec3 point{0.0f};
    // Unit normal pointing from the other collider towards this side: the way this side was pushed.
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    // Gap between the surfaces when the contact was found (negative: overlap before the push-out).
    float separation = 0.0f;
};

// Given to OnCollisionEnter on each side; every reference is valid for the duration of the callback.
struct Collision {
    // The other side's collider and body (none when the other collider is static).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The first (and only reported) contact between the two colliders.
    ContactPoint contact;
    // Velocity of the other side relative to this side, as they met (before the contact removed it).
    glm::vec3 relativeVelocity{0.0f};

    // The other collider's object.
    GameObject& GetGameObject() const;
};

}  // namespace Quillo::Engine
