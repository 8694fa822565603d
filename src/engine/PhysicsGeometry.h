// World-space collision shapes (oriented boxes and spheres) and the overlap and sweep queries between them.
#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Transform.h"

namespace Quillo::Engine {

class GameObject;
class Transform;

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Bounds& other, float margin = 0.0f) const {
        return min.x <= other.max.x + margin && other.min.x <= max.x + margin && min.y <= other.max.y + margin &&
               other.min.y <= max.y + margin && min.z <= other.max.z + margin && other.min.z <= max.z + margin;
    }
    // These bounds grown to also cover themselves moved by offset.
    Bounds SweptBy(const glm::vec3& offset) const { return {glm::min(min, min + offset), glm::max(max, max + offset)}; }
};

// The object's world pose, composed down the parent chain (and kept by its transform).
WorldPose ComputeWorldPose(const GameObject& object);

enum class ShapeKind : unsigned char { Box, Sphere };

// What an oriented box's shape takes from its rotation and half extents, apart from where it stands.
struct BoxFrame {
    glm::mat3 axes{1.0f};  // unit columns
    glm::vec3 halfExtents{0.0f};
    glm::vec3 reach{0.0f};  // the half size of its bounds

    static BoxFrame Of(const glm::quat& rotation, const glm::vec3& halfExtents);
};

// A collider's shape in world space: an oriented box (centre, unit axes, half extents) or a sphere.
struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};  // box axes as unit columns
    glm::vec3 halfExtents{0.0f};
    float radius = 0.0f;
    Bounds bounds;

    static WorldShape Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents);
    static WorldShape Box(const glm::vec3& center, const BoxFrame& frame);
    static WorldShape Sphere(const glm::vec3& center, float radius);
    void Translate(const glm::vec3& offset) {
        center += offset;
        bounds.min += offset;
        bounds.max += offset;
    }
};

// How two shapes stand to each other. separation > 0: the gap (for boxes a lower bound of the distance);
// <= 0: they overlap by -separation. normal: the unit direction that moves a out of b (from b towards a).
struct ShapeContact {
    float separation = 0.0f;
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec3 point{0.0f};
};
ShapeContact Contact(const WorldShape& a, const WorldShape& b);
inline bool ShapesOverlap(const WorldShape& a, const WorldShape& b) { return Contact(a, b).separation <= 0.0f; }

// Shape a moving by motion over t in [0, 1] against a resting b: whether they meet in that span, and when.
// enter: first time of contact in [0, 1] (0 when they already overlap at the start); exit: last time of
// contact, above 1 when they still overlap at the end; normal: at enter, from b towards a.
struct ShapeSweep {
    bool hit = false;
    bool startsInside = false;
    float enter = 0.0f;
    float exit = 0.0f;
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
};
ShapeSweep Sweep(const WorldShape& a, const glm::vec3& motion, const WorldShape& b);

}  // namespace Quillo::Engine
