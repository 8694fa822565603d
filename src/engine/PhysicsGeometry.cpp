/*
 * Measures how boxes and spheres overlap, and when one that moves first and last touches one at
 * rest. Contact and Sweep look at the two kinds and hand the pair to a routine for that
 * combination; a mixed pair is computed sphere first, and the normal is turned round when the
 * caller had the box first. The sweeps work on a time span from enter to exit, which Finish turns
 * into a result for two boxes or two spheres. The shape builders set the bounds together with the
 * shape, and BoxBox reads them to place its contact point, so they must match the centre. Nothing
 * is kept between calls.
 */
#include "engine/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/GameObject.h"

namespace Quillo::Engine {

namespace {

// The neutral start for the searches and time spans below: the first value tested replaces it.
constexpr float Infinity = std::numeric_limits<float>::infinity();
// Edge-edge axes win over face axes only by this much, so that near ties push out along a face.
constexpr float EdgeAxisBias = 1e-4f;
// Below this squared length a cross product of two box edges is no axis (the edges are parallel).
constexpr float DegenerateAxis = 1e-6f;
// A projected speed below this counts as no motion along the axis.
constexpr float StillAlongAxis = 1e-9f;
// Conservative advancement stops this close to the surface.
constexpr float SweepTolerance = 1e-5f;
// Caps both loops of SweepSphereBox, the one towards first contact and the one back to the last.
constexpr int SweepIterations = 32;

// Half the length of the box's shadow on axis. The axis must have unit length, or the result is
// not in world units.
float ProjectedRadius(const WorldShape& box, const glm::vec3& axis) {
    return box.halfExtents.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfExtents.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfExtents.z * std::abs(glm::dot(box.axes[2], axis));
}

// Tests the 15 possible separating axes of two boxes and keeps the one with the largest
// separation, which is the widest gap or, when they overlap, the shallowest way out. Two boxes of
// half extent 1 with centres 1.5 apart along x give 1.5 - 2 = -0.5 on x and -2 on y and z, so x
// wins.
ShapeContact BoxBox(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 offset = a.center - b.center;
    float bestBiased = -Infinity;
    float best = -Infinity;
    glm::vec3 bestAxis{0.0f, 0.0f, -1.0f};
    const auto test = [&](glm::vec3 axis, float bias) {
        const float length2 = glm::dot(axis, axis);
        if (length2 < DegenerateAxis) return;
        axis *= 1.0f / std::sqrt(length2);
        const float along = glm::dot(offset, axis);
        const float separation = std::abs(along) - (ProjectedRadius(a, axis) + ProjectedRadius(b, axis));
        // The comparison uses the biased value, but the plain separation is what gets reported.
        // Being strict, it keeps the earlier axis on a tie, so a's faces go before b's.
        if (separation - bias > bestBiased) {
            bestBiased = separation - bias;
            best = separation;
            // Turned so that it points from b towards a, as ShapeContact promises.
            bestAxis = along >= 0.0f ? axis : -axis;
        }
    };
    for (int i = 0; i < 3; ++i) test(a.axes[i], 0.0f);
    for (int i = 0; i < 3; ++i) test(b.axes[i], 0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) test(glm::cross(a.axes[i], b.axes[j]), EdgeAxisBias);

    ShapeContact contact;
    contact.separation = best;
    contact.normal = bestAxis;
    // The middle of the overlap of the bounds, put on the plane halfway between the two surfaces.
    glm::vec3 point = 0.5f * (glm::max(a.bounds.min, b.bounds.min) + glm::min(a.bounds.max, b.bounds.max));
    // The two facing surfaces, as positions along the normal. With b at 0 and a at 1.5, both of
    // half extent 1, they are 1 and 0.5, so the point goes to 0.75. Only its component along the
    // normal is changed.
    const float surfaceB = glm::dot(b.center, bestAxis) + ProjectedRadius(b, bestAxis);
    const float surfaceA = glm::dot(a.center, bestAxis) - ProjectedRadius(a, bestAxis);
    point += bestAxis * (0.5f * (surfaceA + surfaceB) - glm::dot(point, bestAxis));
    contact.point = point;
    return contact;
}

// Sphere a against box b.
ShapeContact SphereBox(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 offset = sphere.center - box.center;
    // The centre in the box's own frame, where the box is aligned with the axes and clamping gives
    // its closest point.
    const glm::vec3 local{glm::dot(offset, box.axes[0]), glm::dot(offset, box.axes[1]), glm::dot(offset, box.axes[2])};
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    ShapeContact contact;
    // Exact equality holds when clamping changed nothing, which includes a centre exactly on a
    // face. That case has no outward direction to normalise.
    if (clamped == local) {
        // The centre is inside the box: leave through the nearest face.
        int face = 0;
        float depth = Infinity;
        for (int i = 0; i < 3; ++i) {
            const float d = box.halfExtents[i] - std::abs(local[i]);
            if (d < depth) {
                depth = d;
                face = i;
            }
        }
        const float side = local[face] >= 0.0f ? 1.0f : -1.0f;
        glm::vec3 onFace = local;
        onFace[face] = side * box.halfExtents[face];
        // The sphere has to move by the depth of its centre and then by its radius. In a box of
        // half extent 1, a centre at 0.8 along the first axis with radius 0.5 gives -0.2 - 0.5 =
        // -0.7.
        contact.separation = -depth - sphere.radius;
        contact.normal = box.axes[face] * side;
        contact.point = box.center + box.axes * onFace;
        return contact;
    }
    // At least one component differs from zero here, because the case of equality has returned
    // above.
    const glm::vec3 outside = local - clamped;
    const float distance = glm::length(outside);
    contact.separation = distance - sphere.radius;
    contact.normal = box.axes * (outside / distance);
    contact.point = box.center + box.axes * clamped;
    return contact;
}

// The contact point lies on b's surface, not halfway between the surfaces as for two boxes.
ShapeContact SphereSphere(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 offset = a.center - b.center;
    const float distance = glm::length(offset);
    ShapeContact contact;
    contact.separation = distance - a.radius - b.radius;
    // Coinciding centres give no direction, so up is taken rather than dividing by zero.
    contact.normal = distance > 1e-6f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
    contact.point = b.center + contact.normal * b.radius;
    return contact;
}

// Separation and point do not depend on which shape comes first, so only the normal changes when
// the two are swapped.
ShapeContact Flipped(ShapeContact contact) {
    contact.normal = -contact.normal;
    return contact;
}

// The time span in which the projections of two shapes on one axis overlap, intersected into [enter, exit].
// Returns false once the span is empty.
bool ClipAxis(float along, float reach, float speed, const glm::vec3& axis, float& enter, float& exit,
              glm::vec3& normal) {
    // Without motion along the axis the overlap lasts for all time or never happens, so the span
    // is left as it is. This also avoids dividing by a speed near zero.
    if (std::abs(speed) < StillAlongAxis) return std::abs(along) <= reach;
    // Solves along + speed * t = -reach and +reach. With along 5, reach 1 and speed -8 this gives
    // 0.75 and 0.5, swapped below into the span 0.5 to 0.75.
    float t0 = (-reach - along) / speed;
    float t1 = (reach - along) / speed;
    if (t0 > t1) std::swap(t0, t1);
    // The shapes meet only once they overlap on the last axis, so the axis with the latest entry
    // supplies the normal. A negative speed means a arrives from the positive side.
    if (t0 > enter) {
        enter = t0;
        normal = speed < 0.0f ? axis : -axis;
    }
    exit = std::min(exit, t1);
    return enter <= exit;
}

// Drops spans that are empty, begin after the motion or end before it. The exit is not cut to 1,
// so a caller can tell that the shapes still overlap at the end.
ShapeSweep Finish(float enter, float exit, const glm::vec3& normal, const WorldShape& a, const WorldShape& b) {
    ShapeSweep sweep;
    if (enter > exit || enter > 1.0f || exit < 0.0f) return sweep;
    sweep.hit = true;
    sweep.startsInside = enter <= 0.0f;
    sweep.enter = std::max(enter, 0.0f);
    sweep.exit = exit;
    // When they overlap from the start, the entry axis belongs to a moment before the motion, so
    // the normal comes from how the shapes stand now.
    sweep.normal = sweep.startsInside ? Contact(a, b).normal : normal;
    return sweep;
}

// Separating axes over the motion: exact for translating boxes.
ShapeSweep SweepBoxBox(const WorldShape& a, const glm::vec3& motion, const WorldShape& b) {
    const glm::vec3 offset = a.center - b.center;
    float enter = -Infinity;
    float exit = Infinity;
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    const auto test = [&](glm::vec3 axis) {
        const float length2 = glm::dot(axis, axis);
        // Returning true lets an unusable axis neither narrow the span nor rule out a hit.
        if (length2 < DegenerateAxis) return true;
        axis *= 1.0f / std::sqrt(length2);
        const float reach = ProjectedRadius(a, axis) + ProjectedRadius(b, axis);
        return ClipAxis(glm::dot(offset, axis), reach, glm::dot(motion, axis), axis, enter, exit, normal);
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i])) return {};
    for (int i = 0; i < 3; ++i)
        if (!test(b.axes[i])) return {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]))) return {};
    return Finish(enter, exit, normal, a, b);
}

// The box's own axes bound the span (the box grown by the radius); conservative advancement on the exact
// distance then finds the first and last contact, which differ from the bound near edges and corners.
ShapeSweep SweepSphereBox(const WorldShape& sphere, const glm::vec3& motion, const WorldShape& box) {
    const glm::vec3 offset = sphere.center - box.center;
    float enter = -Infinity;
    float exit = Infinity;
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& axis = box.axes[i];
        if (!ClipAxis(glm::dot(offset, axis), box.halfExtents[i] + sphere.radius, glm::dot(motion, axis), axis, enter,
                      exit, normal))
            return {};
    }
    if (enter > 1.0f || exit < 0.0f) return {};

    // Distance covered per unit of t, which turns a gap into the least time needed to close it.
    const float length = glm::length(motion);
    WorldShape moved = sphere;
    const auto separationAt = [&](float t) {
        moved.center = sphere.center + motion * t;
        return SphereBox(moved, box).separation;
    };
    // The search stays within both the motion and the span of the grown box.
    const float last = std::min(exit, 1.0f);
    float first = std::max(enter, 0.0f);
    bool touched = false;
    for (int i = 0; i < SweepIterations; ++i) {
        const float separation = separationAt(first);
        if (separation <= SweepTolerance) {
            touched = true;
            break;
        }
        // Without motion the gap cannot close, and the division below would be by zero.
        if (length <= 0.0f) break;
        // The gap shrinks by at most length per unit of t, so this step cannot jump past the first
        // contact. A gap of 2 with a motion of length 8 advances t by 0.25.
        first += separation / length;
        if (first > last) break;
    }
    if (!touched) return {};

    ShapeSweep sweep;
    sweep.hit = true;
    // A sphere that starts within the tolerance but not yet touching is a hit at time 0 without
    // counting as inside.
    sweep.startsInside = first <= 0.0f && separationAt(0.0f) <= 0.0f;
    sweep.enter = first;
    moved.center = sphere.center + motion * first;
    sweep.normal = SphereBox(moved, box).normal;

    // The same stepping run backwards from the end finds the last contact. It does not go before
    // the first one, so exit is never less than enter.
    float leave = last;
    for (int i = 0; i < SweepIterations && length > 0.0f; ++i) {
        const float separation = separationAt(leave);
        if (separation <= SweepTolerance) break;
        leave -= separation / length;
        if (leave <= first) {
            leave = first;
            break;
        }
    }
    // Still touching at the end of the motion: report the bound, which lies beyond it.
    sweep.exit = (leave >= 1.0f && exit > 1.0f) ? exit : leave;
    return sweep;
}

// Solves |offset + motion * t| = reach as a quadratic in t. An offset of 5, a motion of -8 along
// the same line and a reach of 1 give qa 64, qb -80 and qc 24, so the roots are 0.5 and 0.75.
ShapeSweep SweepSphereSphere(const WorldShape& a, const glm::vec3& motion, const WorldShape& b) {
    const glm::vec3 offset = a.center - b.center;
    const float reach = a.radius + b.radius;
    const float qa = glm::dot(motion, motion);
    const float qb = 2.0f * glm::dot(offset, motion);
    const float qc = glm::dot(offset, offset) - reach * reach;
    // With next to no motion the quadratic has no usable roots: the spheres either overlap
    // throughout or do not meet.
    if (qa < 1e-12f) return qc <= 0.0f ? Finish(-Infinity, Infinity, glm::vec3(0.0f), a, b) : ShapeSweep{};
    const float discriminant = qb * qb - 4.0f * qa * qc;
    // The line of motion passes by at more than reach.
    if (discriminant < 0.0f) return {};
    const float root = std::sqrt(discriminant);
    const float t0 = (-qb - root) / (2.0f * qa);
    const float t1 = (-qb + root) / (2.0f * qa);
    // The offset between the centres at first contact gives the normal. For an overlap at the
    // start Finish replaces it.
    const glm::vec3 atEnter = offset + motion * std::max(t0, 0.0f);
    const float distance = glm::length(atEnter);
    return Finish(t0, t1, distance > 1e-6f ? atEnter / distance : glm::vec3(0.0f, 1.0f, 0.0f), a, b);
}

}  // namespace

WorldPose ComputeWorldPose(const GameObject& object) { return object.GetTransform().ComposedPose(); }

// Each component of reach adds up what the three box axes contribute to that world axis. A cube of
// half extent 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x and y and 1 along
// z. Taking absolute extents keeps the bounds from turning inside out.
BoxFrame BoxFrame::Of(const glm::quat& rotation, const glm::vec3& halfExtents) {
    BoxFrame frame;
    frame.axes = glm::mat3_cast(rotation);
    frame.halfExtents = glm::abs(halfExtents);
    frame.reach = glm::abs(frame.axes[0]) * frame.halfExtents.x + glm::abs(frame.axes[1]) * frame.halfExtents.y +
                  glm::abs(frame.axes[2]) * frame.halfExtents.z;
    return frame;
}

WorldShape WorldShape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
    return Box(center, BoxFrame::Of(rotation, halfExtents));
}

// The frame does not depend on the centre, so one frame serves the same box at many places without
// turning the quaternion into axes again.
WorldShape WorldShape::Box(const glm::vec3& center, const BoxFrame& frame) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    shape.axes = frame.axes;
    shape.halfExtents = frame.halfExtents;
    shape.bounds = {center - frame.reach, center + frame.reach};
    return shape;
}

WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    // A negative radius would put the minimum of the bounds above the maximum.
    shape.radius = std::abs(radius);
    shape.bounds = {center - glm::vec3(shape.radius), center + glm::vec3(shape.radius)};
    return shape;
}

ShapeContact Contact(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Box) {
        if (b.kind == ShapeKind::Box) return BoxBox(a, b);
        return Flipped(SphereBox(b, a));
    }
    if (b.kind == ShapeKind::Box) return SphereBox(a, b);
    return SphereSphere(a, b);
}

// Only relative motion matters, so swapping the shapes and reversing the motion leaves enter and
// exit unchanged and needs only the normal turned.
ShapeSweep Sweep(const WorldShape& a, const glm::vec3& motion, const WorldShape& b) {
    if (a.kind == ShapeKind::Box) {
        if (b.kind == ShapeKind::Box) return SweepBoxBox(a, motion, b);
        // A box moving against a sphere is the sphere moving the other way against the box.
        ShapeSweep sweep = SweepSphereBox(b, -motion, a);
        sweep.normal = -sweep.normal;
        return sweep;
    }
    if (b.kind == ShapeKind::Box) return SweepSphereBox(a, motion, b);
    return SweepSphereSphere(a, motion, b);
}

}  // namespace Quillo::Engine
