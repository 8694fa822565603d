// The physics step's motion: bodies turn and move, continuous ones are swept, overlaps are pushed apart.
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PhysicsGeometry.h"
#include "engine/Rigidbody.h"

namespace Quillo::Engine {

namespace {

// A new contact needs the surfaces this close; a known one stays while they are within ContactOffset.
constexpr float TouchDistance = 2.0f * PhysicsWorld::Skin;
// Overlaps shallower than this are left alone (they are rounding, not penetration).
constexpr float PenetrationSlop = 1e-4f;
// A sweep that starts inside a collider deeper than this ignores it and leaves it to the push-out.
constexpr float DeepPenetration = 0.05f;
// Motion still left after the last pass is dropped for this step.
constexpr int SweepPasses = 4;
// Overlap still left after these passes waits for the next step.
constexpr int PushOutPasses = 3;

// Counts the parents above an object: 0 for a root, 1 for its child.
int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

}  // namespace

// Sets up one BodyStep per body, ancestors first, then applies turning and works out the motion
// each body wants. Positions are not moved here; MoveBodies, ResolveOverlaps and WriteBodies work
// from these records afterwards.
void PhysicsWorld::PrepareBodies(float deltaTime) {
    // The order of the last step holds while no body came or went and no depth changed.
    bool reorder = _orderBodyVersion != _bodyVersion || _order.size() != _bodies.size();
    for (Rigidbody* body : _bodies) {
        const std::uint64_t count = body->GetTransform().HierarchyCount();
        // An unchanged hierarchy count lets the stored depth stand without walking up the parents
        // again.
        if (body->_depthKnown && body->_depthHierarchyCount == count) continue;
        const int depth = DepthOf(body->GetGameObject());
        if (!body->_depthKnown || depth != body->_depth) reorder = true;
        body->_depth = depth;
        body->_depthHierarchyCount = count;
        body->_depthKnown = true;
    }
    if (reorder) {
        // Ancestors first, so that a body is written after the bodies above it; ties keep registration order.
        _order = _bodies;
        for (std::size_t i = 1; i < _order.size(); ++i)
            for (std::size_t j = i; j > 0 && _order[j - 1]->_depth > _order[j]->_depth; --j)
                std::swap(_order[j - 1], _order[j]);
        _orderBodyVersion = _bodyVersion;
    }
    _steps.resize(_order.size());
    for (std::size_t i = 0; i < _order.size(); ++i) {
        // Also resets the collider range that TranslateBody walks; nothing in this method fills it
        // in again.
        _steps[i] = BodyStep{};
        _steps[i].body = _order[i];
        _steps[i].depth = _order[i]->_depth;
    }
    // A loop of its own, so that every _stepIndex is current before the next loop reads those of
    // parents.
    for (std::size_t i = 0; i < _steps.size(); ++i) _steps[i].body->_stepIndex = static_cast<int>(i);
    for (BodyStep& step : _steps) {
        Rigidbody& body = *step.body;
        Rigidbody* parent = body._parentBody.Resolve(body.GetGameObject().Parent(), _bodyVersion);
        step.parent = parent ? parent->_stepIndex : -1;
        step.dynamic = !body._isKinematic;
        step.continuous = body.IsContinuous();
    }

    // Turning: each body about its own origin; bodies below a turned body keep their world pose.
    bool anyTurns = false;
    for (const BodyStep& step : _steps)
        if (step.dynamic && Moves(step.body->_angularVelocity)) anyTurns = true;
    if (anyTurns && deltaTime > 0.0f) {
        // World poses before any write, for restoring the bodies below turned ones.
        for (BodyStep& step : _steps) {
            // Taken for all bodies first: once a parent has turned, the pose computed for a body
            // below it would already be carried round.
            step.start = ComputeWorldPose(step.body->GetGameObject());
            step.written = false;
        }
        for (BodyStep& step : _steps) {
            Transform& transform = step.body->GetTransform();
            const glm::vec3& spin = step.body->_angularVelocity;
            const bool turns = step.dynamic && Moves(spin);
            const bool parentWritten = step.parent >= 0 && _steps[static_cast<std::size_t>(step.parent)].written;
            // A body below a written one needs its pose restored even if it does not turn. It then
            // counts as written itself, which passes the need on down the hierarchy; this relies
            // on ancestors coming first.
            if (!turns && !parentWritten) continue;
            if (parentWritten) transform.SetPosition(step.start.position);
            glm::quat rotation = step.start.rotation;
            if (turns) {
                const float speed = glm::length(spin);
                // Multiplying from the left turns about a world axis. A spin of (0, 2, 0) over
                // 0.02 seconds gives 0.04 radians about y. The normalize keeps rounding from
                // building up over many steps.
                rotation = glm::normalize(glm::angleAxis(speed * deltaTime, spin / speed) * rotation);
            }
            transform.SetRotation(rotation);
            step.written = true;
        }
    }

    for (BodyStep& step : _steps) {
        Rigidbody& body = *step.body;
        // The flag served the turning above; from here on it means that WriteBodies has set the
        // position.
        step.written = false;
        step.moved = glm::vec3(0.0f);
        step.travelTime = 1.0f;
        // Read again, as turning may have changed the pose. WriteBodies adds the step's movement
        // to this position.
        step.start = ComputeWorldPose(body.GetGameObject());
        if (step.dynamic) {
            // Velocity changes before the motion is taken from it, so acceleration acts in the
            // same step: from rest, -10 over 0.02 seconds gives a velocity of -0.2 and a motion of
            // -0.004.
            body._velocity += body._pendingAcceleration * deltaTime;
            body._pendingAcceleration = glm::vec3(0.0f);
            // Kept for RecordTouch, because contacts change _velocity later in the step.
            step.velocityBefore = body._velocity;
            step.motion = body._velocity * deltaTime;
        } else {
            step.motion = glm::vec3(0.0f);
        }
        if (body._pendingPosition) {
            const glm::vec3 toTarget = *body._pendingPosition - step.start.position;
            // For a dynamic body the requested move comes on top of its velocity's motion; a
            // kinematic body has no other motion.
            step.motion += toTarget;
            // A kinematic body gets the velocity its move amounts to, so contacts report it: 0.1
            // in 0.02 seconds is 5. The check avoids dividing by a zero time step.
            if (!step.dynamic && deltaTime > 0.0f) step.velocityBefore = toTarget / deltaTime;
            body._pendingPosition.reset();
        } else if (!step.dynamic) {
            step.velocityBefore = glm::vec3(0.0f);
        }
    }
}

// Moves the body's collider shapes and bounds at once, so later tests in this step see the new
// place, but only adds the offset to step.moved. The transform follows in WriteBodies.
void PhysicsWorld::TranslateBody(int slot, const glm::vec3& offset) {
    BodyStep& step = _steps[static_cast<std::size_t>(slot)];
    step.moved += offset;
    for (int i = step.colliderBegin; i < step.colliderEnd; ++i) {
        Entry& entry = _entries[static_cast<std::size_t>(i)];
        entry.collider->_shape.Translate(offset);
        entry.collider->_bodyShapeKept = false;  // made again from the transform next step
        entry.bounds = entry.collider->_shape.bounds;
    }
}

// Bodies move one after the other, so a sweep meets earlier bodies where they ended and later ones
// where they started. Bodies that are not both dynamic and continuous jump straight to their
// target, and ResolveOverlaps deals with what they run into.
void PhysicsWorld::MoveBodies() {
    for (std::size_t slot = 0; slot < _steps.size(); ++slot) {
        const BodyStep& step = _steps[slot];
        if (!Moves(step.motion)) continue;
        if (step.dynamic && step.continuous)
            SweepBody(static_cast<int>(slot));
        else
            TranslateBody(static_cast<int>(slot), step.motion);
    }
}

// Moves a continuous body along its motion, stopping Skin short of the first solid in the way; the part of
// the motion into that surface is dropped and the rest slides on, a few times at most.
void PhysicsWorld::SweepBody(int slot) {
    BodyStep& step = _steps[static_cast<std::size_t>(slot)];
    glm::vec3 remaining = step.motion;
    // The share of the step used up so far; sweep times count along remaining and are converted
    // with it.
    float done = 0.0f;
    for (int pass = 0; pass < SweepPasses && Moves(remaining); ++pass) {
        // Beyond any time within the motion, so the first hit that counts replaces it.
        float bestTime = 2.0f;
        float bestApproach = 0.0f;
        glm::vec3 bestNormal{0.0f};
        int bestSelf = -1;
        int bestOther = -1;
        for (int i = step.colliderBegin; i < step.colliderEnd; ++i) {
            const Entry& self = _entries[static_cast<std::size_t>(i)];
            if (self.trigger) continue;
            const WorldShape& shape = self.collider->_shape;
            Bounds swept = self.bounds.SweptBy(remaining);
            swept.min -= glm::vec3(Skin);
            swept.max += glm::vec3(Skin);
            const auto consider = [&](int j) {
                const Entry& other = _entries[static_cast<std::size_t>(j)];
                if (!IsSolidPair(self, other)) return;
                const ShapeSweep sweep = Sweep(shape, remaining, other.collider->_shape);
                if (!sweep.hit) return;
                float time = sweep.enter;
                glm::vec3 normal = sweep.normal;
                // A shallow overlap at the start blocks at time 0, with the normal of the contact,
                // so the body cannot go deeper but may still move out.
                if (sweep.startsInside) {
                    const ShapeContact contact = Contact(shape, other.collider->_shape);
                    if (contact.separation < -DeepPenetration) return;
                    normal = contact.normal;
                    time = 0.0f;
                }
                // How far the remaining motion goes into the surface. Moving along it or away from
                // it gives zero or less and must not block, or a body at rest on a floor could not
                // slide or lift off.
                const float approach = -glm::dot(remaining, normal);
                if (approach <= 1e-9f || time >= bestTime) return;
                bestTime = time;
                bestApproach = approach;
                bestNormal = normal;
                bestSelf = i;
                bestOther = j;
            };
            // The layer test first: it is cheaper than the bounds and rules out most pairs on a figure.
            for (int j = _staticCount; j < _dynamicEnd; ++j) {
                const Entry& other = _entries[static_cast<std::size_t>(j)];
                if (other.body != slot && (self.layerMask & other.layerBit) != 0 && swept.Overlaps(other.bounds))
                    consider(j);
            }
            ForEachStaticNear(swept, consider);
        }
        if (bestSelf < 0) {
            TranslateBody(slot, remaining);
            step.travelTime = 1.0f;
            return;
        }
        // Skin is a distance along the normal; dividing by the approach makes it a share of the
        // motion. If Skin were 0.01, an approach of 0.5 would turn a hit at 0.6 into a stop at
        // 0.58. The lower bound keeps a body already closer than Skin from being moved back.
        const float moveTime = std::max(0.0f, bestTime - Skin / bestApproach);
        TranslateBody(slot, remaining * moveTime);
        // Converts to the time of the whole step: with 0.5 done, a hit at 0.4 of the rest happens
        // at 0.7. It must be computed before done moves on.
        const float eventTime = done + (1.0f - done) * bestTime;
        done += (1.0f - done) * moveTime;
        const Entry& self = _entries[static_cast<std::size_t>(bestSelf)];
        const Entry& other = _entries[static_cast<std::size_t>(bestOther)];
        // Measured after the move, so point and separation belong to the place where the body
        // stopped, while the normal stays that of the sweep.
        const ShapeContact contact = Contact(self.collider->_shape, other.collider->_shape);
        RecordTouch(self, other, bestNormal, contact.point, contact.separation, eventTime);

        Rigidbody& body = *step.body;
        const float into = glm::dot(body._velocity, bestNormal);
        // Takes out only the part into the surface: (3, -4, 0) on a floor with normal (0, 1, 0)
        // becomes (3, 0, 0).
        if (into < 0.0f) body._velocity -= into * bestNormal;
        remaining *= 1.0f - moveTime;
        const float remainingInto = glm::dot(remaining, bestNormal);
        if (remainingInto < 0.0f) remaining -= remainingInto * bestNormal;
        // Stands if no motion is left after sliding; a later pass without a hit sets it to 1.
        step.travelTime = done;
    }
}

// Pushes two solids apart by depth along the normal, which points from b to a, shared by inverse
// mass. With masses 1 and 3 and a depth of 0.04, a moves 0.03 and b 0.01. A static or kinematic
// side counts as immovable, so the other takes it all.
void PhysicsWorld::Separate(const Entry& a, const Entry& b, const glm::vec3& normal, float depth) {
    Rigidbody* aBody = a.dynamic ? BodyOf(a) : nullptr;
    Rigidbody* bBody = b.dynamic ? BodyOf(b) : nullptr;
    const float aInverse = aBody ? 1.0f / aBody->_mass : 0.0f;
    const float bInverse = bBody ? 1.0f / bBody->_mass : 0.0f;
    const float inverseSum = aInverse + bInverse;
    // Neither side can move; this also avoids dividing by zero below.
    if (inverseSum <= 0.0f) return;
    if (aBody) TranslateBody(a.body, normal * (depth * aInverse / inverseSum));
    if (bBody) TranslateBody(b.body, -normal * (depth * bInverse / inverseSum));

    const glm::vec3 aVelocity = aBody ? aBody->_velocity : glm::vec3(0.0f);
    const glm::vec3 bVelocity = bBody ? bBody->_velocity : glm::vec3(0.0f);
    const float closing = glm::dot(aVelocity - bVelocity, normal);
    // Already parting or level along the normal, so the velocities stay as they are.
    if (closing >= 0.0f) return;
    // Just enough to end the closing, without bounce: with masses 1 and 3, a at -4 along the
    // normal and b still, the impulse is 3 and both end at -1.
    const float impulse = -closing / inverseSum;
    if (aBody) aBody->_velocity += normal * (impulse * aInverse);
    if (bBody) bBody->_velocity -= normal * (impulse * bInverse);
}

// Whatever solid overlap is left (discrete bodies, bodies pushed into each other, kinematic bodies moved
// into resting ones) is pushed apart; touching pairs are noted for the contact callbacks.
void PhysicsWorld::ResolveOverlaps() {
    // Several passes, since pushing one pair apart can press a body into another.
    for (int pass = 0; pass < PushOutPasses; ++pass) {
        bool pushed = false;
        for (int i = _staticCount; i < _dynamicEnd; ++i) {
            const Entry& a = _entries[static_cast<std::size_t>(i)];
            if (a.trigger) continue;
            const auto consider = [&](int j) {
                const Entry& b = _entries[static_cast<std::size_t>(j)];
                if (!IsSolidPair(a, b)) return;
                const ShapeContact contact = Contact(a.collider->_shape, b.collider->_shape);
                // The wider limit for known pairs keeps a resting body that lifts a little from
                // losing its contact and entering again.
                const bool known = Find(_contactPairs, PairKey(a.collider->_id, b.collider->_id)) >= 0;
                if (contact.separation > (known ? ContactOffset : TouchDistance)) return;
                RecordTouch(a, b, contact.normal, contact.point, contact.separation, 1.0f);
                if (contact.separation < -PenetrationSlop) {
                    // The separation is negative here, so this is the overlap plus Skin. The pair
                    // ends about Skin apart, still within TouchDistance.
                    Separate(a, b, contact.normal, Skin - contact.separation);
                    pushed = true;
                }
            };
            Bounds near = a.bounds;
            near.min -= glm::vec3(ContactOffset);
            near.max += glm::vec3(ContactOffset);
            for (int j = i + 1; j < _dynamicEnd; ++j) {
                const Entry& b = _entries[static_cast<std::size_t>(j)];
                if ((a.layerMask & b.layerBit) != 0 && near.Overlaps(b.bounds)) consider(j);
            }
            ForEachStaticNear(near, consider);
        }
        // With nothing moved, another pass would find the same again.
        if (!pushed) break;
    }
}

// Puts the summed movement into the transforms, ancestors first. A body that did not move is still
// written when its parent was, since the parent's write has carried it along.
void PhysicsWorld::WriteBodies() {
    for (BodyStep& step : _steps) {
        const bool parentWritten = step.parent >= 0 && _steps[static_cast<std::size_t>(step.parent)].written;
        if (!Moves(step.moved) && !parentWritten) continue;
        step.body->GetTransform().SetPosition(step.start.position + step.moved);
        step.written = true;
    }
}

}  // namespace Quillo::Engine
