#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/PhysicsGeometry.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

namespace Quillo::Engine {

namespace {

// A new contact needs the surfaces this close; a known one stays while they are within ContactOffset.
constexpr float TouchDistance = 2.0f * PhysicsWorld::Skin;
// Overlaps shallower than this are left alone (they are rounding, not penetration).
constexpr float PenetrationSlop = 1e-4f;
// A sweep that starts inside a collider deeper than this ignores it and leaves it to the push-out.
constexpr float DeepPenetration = 0.05f;
constexpr int SweepPasses = 4;
constexpr int PushOutPasses = 3;
constexpr float NoMotion = 1e-12f;

bool Moves(const glm::vec3& offset) { return glm::dot(offset, offset) > NoMotion; }

int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene) {}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : _colliders) {
        collider->_world = nullptr;
        collider->_body.Clear();
    }
    for (Rigidbody* body : _bodies) {
        body->_world = nullptr;
        body->_parentBody.Clear();
    }
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    if (collider._world == this) return;
    collider._world = this;
    if (++_lastColliderId == 0) ++_lastColliderId;
    collider._id = _lastColliderId;
    collider._body.Clear();
    collider._pose.Invalidate();
    collider._shapeChanged = true;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._world != this) return;
    std::erase(_colliders, &collider);
    std::erase_if(_contactPairs, [&](const PairState& p) { return p.a == &collider || p.b == &collider; });
    // Every trigger pair it was in exits now, while both sides still exist.
    for (std::size_t i = 0; i < _triggerPairs.size();) {
        const PairState pair = _triggerPairs[i];
        if (pair.a != &collider && pair.b != &collider) {
            ++i;
            continue;
        }
        _triggerPairs.erase(_triggerPairs.begin() + static_cast<std::ptrdiff_t>(i));
        PendingEvent event;
        event.kind = EventKind::DepartureExit;
        event.a = pair.a;
        event.b = pair.b;
        event.aRef = pair.a;
        event.bRef = pair.b;
        event.aBody = pair.a->_body.Cached();
        event.bBody = pair.b->_body.Cached();
        _events.push_back(std::move(event));
    }
    collider._world = nullptr;
    collider._body.Clear();
    if (!_dispatching && !_events.empty()) Dispatch();
}

void PhysicsWorld::Forget(Collider& collider) {
    std::erase(_colliders, &collider);
    std::erase_if(_contactPairs, [&](const PairState& p) { return p.a == &collider || p.b == &collider; });
    std::erase_if(_triggerPairs, [&](const PairState& p) { return p.a == &collider || p.b == &collider; });
    collider._world = nullptr;
    collider._body.Clear();
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body._world == this) return;
    body._world = this;
    body._parentBody.Clear();
    _bodies.push_back(&body);
    ++_bodyVersion;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._world != this) return;
    std::erase(_bodies, &body);
    ++_bodyVersion;
    for (Collider* collider : _colliders)
        if (collider->_body.Cached() == &body) collider->_body.Clear();
    for (Rigidbody* other : _bodies)
        if (other->_parentBody.Cached() == &body) other->_parentBody.Clear();
    body._world = nullptr;
    body._parentBody.Clear();
}

// ---- the step ----

void PhysicsWorld::Step(float deltaTime) {
    ++_stepCount;
    _deltaTime = std::max(deltaTime, 0.0f);
    _touches.clear();
    PrepareBodies(_deltaTime);
    PrepareColliders();
    MoveBodies();
    ResolveOverlaps();
    WriteBodies();
    FindTriggers();
    ForgetLostContacts();
    SortEvents();
    Dispatch();
}

void PhysicsWorld::PrepareBodies(float deltaTime) {
    _steps.clear();
    for (Rigidbody* body : _bodies) {
        BodyStep step;
        step.body = body;
        step.depth = DepthOf(body->GetGameObject());
        _steps.push_back(step);
    }
    // Ancestors first, so that a body is written after the bodies above it.
    for (std::size_t i = 1; i < _steps.size(); ++i)
        for (std::size_t j = i; j > 0 && _steps[j - 1].depth > _steps[j].depth; --j)
            std::swap(_steps[j - 1], _steps[j]);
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
            step.start = ComputeWorldPose(step.body->GetGameObject());
            step.written = false;
        }
        for (BodyStep& step : _steps) {
            Transform& transform = step.body->GetTransform();
            const glm::vec3& spin = step.body->_angularVelocity;
            const bool turns = step.dynamic && Moves(spin);
            const bool parentWritten = step.parent >= 0 && _steps[static_cast<std::size_t>(step.parent)].written;
            if (!turns && !parentWritten) continue;
            if (parentWritten) transform.SetPosition(step.start.position);
            glm::quat rotation = step.start.rotation;
            if (turns) {
                const float speed = glm::length(spin);
                rotation = glm::normalize(glm::angleAxis(speed * deltaTime, spin / speed) * rotation);
            }
            transform.SetRotation(rotation);
            step.written = true;
        }
    }

    for (BodyStep& step : _steps) {
        Rigidbody& body = *step.body;
        step.written = false;
        step.moved = glm::vec3(0.0f);
        step.travelTime = 1.0f;
        step.start = ComputeWorldPose(body.GetGameObject());
        if (step.dynamic) {
            body._velocity += body._pendingAcceleration * deltaTime;
            body._pendingAcceleration = glm::vec3(0.0f);
            step.velocityBefore = body._velocity;
            step.motion = body._velocity * deltaTime;
        } else {
            step.motion = glm::vec3(0.0f);
        }
        if (body._pendingPosition) {
            const glm::vec3 toTarget = *body._pendingPosition - step.start.position;
            step.motion += toTarget;
            if (!step.dynamic && deltaTime > 0.0f) step.velocityBefore = toTarget / deltaTime;
            body._pendingPosition.reset();
        } else if (!step.dynamic) {
            step.velocityBefore = glm::vec3(0.0f);
        }
    }
}

void PhysicsWorld::PrepareColliders() {
    for (BodyStep& step : _steps) step.colliderEnd = 0;
    int staticCount = 0;
    for (Collider* collider : _colliders) {
        GameObject& object = collider->GetGameObject();
        Rigidbody* body = collider->_body.Resolve(&object, _bodyVersion);
        if (body) {
            BodyStep& step = _steps[static_cast<std::size_t>(body->_stepIndex)];
            // A collider on the body's own object starts where the body does.
            collider->_shape =
                collider->MakeWorldShape(&object == &body->GetGameObject() ? step.start : ComputeWorldPose(object));
            collider->_pose.Invalidate();  // its shape moves with the body during the step
            ++step.colliderEnd;
        } else {
            if (!collider->_pose.Refresh(object) || collider->_shapeChanged)
                collider->_shape = collider->MakeWorldShape(collider->_pose.Pose());
            ++staticCount;
        }
        collider->_shapeChanged = false;
    }
    // Group the entries by body: counts become ranges, then the ranges are filled.
    int cursor = 0;
    for (BodyStep& step : _steps) {
        step.colliderBegin = cursor;
        cursor += step.colliderEnd;
        step.colliderEnd = step.colliderBegin;
    }
    _dynamicCount = cursor;
    _entries.resize(static_cast<std::size_t>(cursor + staticCount));
    int staticCursor = cursor;
    _staticReach = 0.0f;
    for (Collider* collider : _colliders) {
        Rigidbody* body = collider->_body.Cached();
        const int slot = body ? body->_stepIndex : -1;
        const int index = slot >= 0 ? _steps[static_cast<std::size_t>(slot)].colliderEnd++ : staticCursor++;
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        const int layer = collider->GetGameObject().Layer();
        entry.bounds = collider->_shape.bounds;
        entry.layerBit = LayerMatrix::Bit(layer);
        entry.layerMask = _layers.Mask(layer);
        entry.body = slot;
        entry.trigger = collider->_isTrigger;
        entry.dynamic = slot >= 0 && _steps[static_cast<std::size_t>(slot)].dynamic;
        entry.collider = collider;
        if (slot < 0) _staticReach = std::max(_staticReach, entry.bounds.max.z - entry.bounds.min.z);
    }
    // Static colliders by their lowest z; from step to step the order barely changes.
    for (std::size_t i = static_cast<std::size_t>(_dynamicCount) + 1; i < _entries.size(); ++i)
        for (std::size_t j = i;
             j > static_cast<std::size_t>(_dynamicCount) && _entries[j - 1].bounds.min.z > _entries[j].bounds.min.z;
             --j)
            std::swap(_entries[j - 1], _entries[j]);
}

template <class Visit>
void PhysicsWorld::ForEachStaticNear(const Bounds& query, const Visit& visit) const {
    const auto first = _entries.begin() + _dynamicCount;
    const float from = query.min.z - _staticReach;
    auto it = std::lower_bound(first, _entries.end(), from,
                               [](const Entry& entry, float z) { return entry.bounds.min.z < z; });
    for (; it != _entries.end() && it->bounds.min.z <= query.max.z; ++it)
        if (query.Overlaps(it->bounds)) visit(static_cast<int>(it - _entries.begin()));
}

bool PhysicsWorld::IsSolidPair(const Entry& a, const Entry& b) const {
    if (a.trigger || b.trigger) return false;
    if ((a.layerMask & b.layerBit) == 0) return false;
    if (a.body == b.body) return false;  // one body, or both static
    if (!a.dynamic && !b.dynamic) return false;
    return !Collider::LetsThrough(*a.collider, *b.collider);
}

float PhysicsWorld::TravelTime(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].travelTime : 0.0f;
}

glm::vec3 PhysicsWorld::MovedBy(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].moved : glm::vec3(0.0f);
}

Rigidbody* PhysicsWorld::BodyOf(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].body : nullptr;
}

void PhysicsWorld::TranslateBody(int slot, const glm::vec3& offset) {
    BodyStep& step = _steps[static_cast<std::size_t>(slot)];
    step.moved += offset;
    for (int i = step.colliderBegin; i < step.colliderEnd; ++i) {
        Entry& entry = _entries[static_cast<std::size_t>(i)];
        entry.collider->_shape.Translate(offset);
        entry.bounds = entry.collider->_shape.bounds;
    }
}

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
    float done = 0.0f;
    for (int pass = 0; pass < SweepPasses && Moves(remaining); ++pass) {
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
                if (sweep.startsInside) {
                    const ShapeContact contact = Contact(shape, other.collider->_shape);
                    if (contact.separation < -DeepPenetration) return;
                    normal = contact.normal;
                    time = 0.0f;
                }
                const float approach = -glm::dot(remaining, normal);
                if (approach <= 1e-9f || time >= bestTime) return;
                bestTime = time;
                bestApproach = approach;
                bestNormal = normal;
                bestSelf = i;
                bestOther = j;
            };
            for (int j = 0; j < _dynamicCount; ++j)
                if (_entries[static_cast<std::size_t>(j)].body != slot &&
                    swept.Overlaps(_entries[static_cast<std::size_t>(j)].bounds))
                    consider(j);
            ForEachStaticNear(swept, consider);
        }
        if (bestSelf < 0) {
            TranslateBody(slot, remaining);
            step.travelTime = 1.0f;
            return;
        }
        const float moveTime = std::max(0.0f, bestTime - Skin / bestApproach);
        TranslateBody(slot, remaining * moveTime);
        const float eventTime = done + (1.0f - done) * bestTime;
        done += (1.0f - done) * moveTime;
        const Entry& self = _entries[static_cast<std::size_t>(bestSelf)];
        const Entry& other = _entries[static_cast<std::size_t>(bestOther)];
        const ShapeContact contact = Contact(self.collider->_shape, other.collider->_shape);
        RecordTouch(self, other, bestNormal, contact.point, contact.separation, eventTime);

        Rigidbody& body = *step.body;
        const float into = glm::dot(body._velocity, bestNormal);
        if (into < 0.0f) body._velocity -= into * bestNormal;
        remaining *= 1.0f - moveTime;
        const float remainingInto = glm::dot(remaining, bestNormal);
        if (remainingInto < 0.0f) remaining -= remainingInto * bestNormal;
        step.travelTime = done;
    }
}

void PhysicsWorld::Separate(const Entry& a, const Entry& b, const glm::vec3& normal, float depth) {
    Rigidbody* aBody = a.dynamic ? BodyOf(a) : nullptr;
    Rigidbody* bBody = b.dynamic ? BodyOf(b) : nullptr;
    const float aInverse = aBody ? 1.0f / aBody->_mass : 0.0f;
    const float bInverse = bBody ? 1.0f / bBody->_mass : 0.0f;
    const float inverseSum = aInverse + bInverse;
    if (inverseSum <= 0.0f) return;
    if (aBody) TranslateBody(a.body, normal * (depth * aInverse / inverseSum));
    if (bBody) TranslateBody(b.body, -normal * (depth * bInverse / inverseSum));

    const glm::vec3 aVelocity = aBody ? aBody->_velocity : glm::vec3(0.0f);
    const glm::vec3 bVelocity = bBody ? bBody->_velocity : glm::vec3(0.0f);
    const float closing = glm::dot(aVelocity - bVelocity, normal);
    if (closing >= 0.0f) return;
    const float impulse = -closing / inverseSum;
    if (aBody) aBody->_velocity += normal * (impulse * aInverse);
    if (bBody) bBody->_velocity -= normal * (impulse * bInverse);
}

// Whatever solid overlap is left (discrete bodies, bodies pushed into each other, kinematic bodies moved
// into resting ones) is pushed apart; touching pairs are noted for the contact callbacks.
void PhysicsWorld::ResolveOverlaps() {
    for (int pass = 0; pass < PushOutPasses; ++pass) {
        bool pushed = false;
        for (int i = 0; i < _dynamicCount; ++i) {
            const Entry& a = _entries[static_cast<std::size_t>(i)];
            if (a.trigger) continue;
            const auto consider = [&](int j) {
                const Entry& b = _entries[static_cast<std::size_t>(j)];
                if (!IsSolidPair(a, b)) return;
                const ShapeContact contact = Contact(a.collider->_shape, b.collider->_shape);
                const bool known = Find(_contactPairs, PairKey(a.collider->_id, b.collider->_id)) >= 0;
                if (contact.separation > (known ? ContactOffset : TouchDistance)) return;
                RecordTouch(a, b, contact.normal, contact.point, contact.separation, 1.0f);
                if (contact.separation < -PenetrationSlop) {
                    Separate(a, b, contact.normal, Skin - contact.separation);
                    pushed = true;
                }
            };
            Bounds near = a.bounds;
            near.min -= glm::vec3(ContactOffset);
            near.max += glm::vec3(ContactOffset);
            for (int j = i + 1; j < _dynamicCount; ++j)
                if (near.Overlaps(_entries[static_cast<std::size_t>(j)].bounds)) consider(j);
            ForEachStaticNear(near, consider);
        }
        if (!pushed) break;
    }
}

void PhysicsWorld::WriteBodies() {
    for (BodyStep& step : _steps) {
        const bool parentWritten = step.parent >= 0 && _steps[static_cast<std::size_t>(step.parent)].written;
        if (!Moves(step.moved) && !parentWritten) continue;
        step.body->GetTransform().SetPosition(step.start.position + step.moved);
        step.written = true;
    }
}

void PhysicsWorld::RecordTouch(const Entry& a, const Entry& b, const glm::vec3& normal, const glm::vec3& point,
                               float separation, float time) {
    const std::uint64_t key = PairKey(a.collider->_id, b.collider->_id);
    if (std::find(_touches.begin(), _touches.end(), key) != _touches.end()) return;
    _touches.push_back(key);
    const int known = Find(_contactPairs, key);
    if (known >= 0) {
        _contactPairs[static_cast<std::size_t>(known)].seenStep = _stepCount;
        return;
    }
    PushEvent(EventKind::CollisionEnter, time, *a.collider, *b.collider, BodyOf(a), BodyOf(b));
    PendingEvent& event = _events.back();
    event.normal = normal;
    event.point = point;
    event.separation = separation;
    const auto velocityOf = [&](const Entry& e) {
        return e.body >= 0 ? _steps[static_cast<std::size_t>(e.body)].velocityBefore : glm::vec3(0.0f);
    };
    event.relativeVelocity = velocityOf(b) - velocityOf(a);
}

void PhysicsWorld::FindTriggers() {
    for (int i = 0; i < _dynamicCount; ++i) {
        const Entry& c = _entries[static_cast<std::size_t>(i)];
        const glm::vec3 cMoved = MovedBy(c);
        const Bounds cSwept = c.bounds.SweptBy(-cMoved);
        const auto consider = [&](int j) {
            const Entry& o = _entries[static_cast<std::size_t>(j)];
            if (!c.trigger && !o.trigger) return;
            if ((c.layerMask & o.layerBit) == 0 || c.body == o.body) return;
            const glm::vec3 oMoved = MovedBy(o);

            // The trigger side first (the first one when both are triggers).
            const Entry& a = c.trigger ? c : o;
            const Entry& b = c.trigger ? o : c;
            const int known = Find(_triggerPairs, PairKey(a.collider->_id, b.collider->_id));
            const WorldShape& cShape = c.collider->_shape;
            const WorldShape& oShape = o.collider->_shape;
            const bool overlapsAtEnd = ShapesOverlap(cShape, oShape);
            const glm::vec3 relative = cMoved - oMoved;
            ShapeSweep sweep;
            if (Moves(relative)) {
                WorldShape cStart = cShape;
                WorldShape oStart = oShape;
                cStart.Translate(-cMoved);
                oStart.Translate(-oMoved);
                sweep = Sweep(cStart, relative, oStart);
                // Along the straight way from start to end, covered in the part of the step before the
                // body came to rest: times on the scale of the whole step, as the collisions have them.
                const float travel = std::max(TravelTime(c), TravelTime(o));
                sweep.enter *= travel;
                if (sweep.exit <= 1.0f) sweep.exit *= travel;
            }
            Rigidbody* aBody = BodyOf(a);
            Rigidbody* bBody = BodyOf(b);
            if (known >= 0) {
                _triggerPairs[static_cast<std::size_t>(known)].seenStep = _stepCount;
                if (!overlapsAtEnd)
                    PushEvent(EventKind::TriggerExit, sweep.hit ? std::min(sweep.exit, 1.0f) : 0.0f, *a.collider,
                              *b.collider, aBody, bBody);
                return;
            }
            if (overlapsAtEnd) {
                PushEvent(EventKind::TriggerEnter, sweep.hit ? sweep.enter : 0.0f, *a.collider, *b.collider, aBody,
                          bBody);
                return;
            }
            const bool continuous = (c.body >= 0 && _steps[static_cast<std::size_t>(c.body)].continuous) ||
                                    (o.body >= 0 && _steps[static_cast<std::size_t>(o.body)].continuous);
            if (continuous && sweep.hit && sweep.exit <= 1.0f) {
                PushEvent(EventKind::TriggerEnter, sweep.enter, *a.collider, *b.collider, aBody, bBody);
                PushEvent(EventKind::TriggerExit, sweep.exit, *a.collider, *b.collider, aBody, bBody);
            }
        };
        for (int j = i + 1; j < _dynamicCount; ++j) {
            const Entry& o = _entries[static_cast<std::size_t>(j)];
            if (cSwept.Overlaps(o.bounds.SweptBy(-MovedBy(o)))) consider(j);
        }
        ForEachStaticNear(cSwept, consider);
    }
    // Pairs not met again (apart, no longer meeting by layers, no longer with a body) exit first.
    for (const PairState& pair : _triggerPairs)
        if (pair.seenStep != _stepCount)
            PushEvent(EventKind::TriggerExit, 0.0f, *pair.a, *pair.b, pair.a->_body.Cached(), pair.b->_body.Cached());
}

void PhysicsWorld::ForgetLostContacts() {
    std::erase_if(_contactPairs, [&](const PairState& p) { return p.seenStep != _stepCount; });
}

void PhysicsWorld::PushEvent(EventKind kind, float time, Collider& a, Collider& b, Rigidbody* aBody, Rigidbody* bBody) {
    PendingEvent event;
    event.kind = kind;
    event.time = time;
    event.a = &a;
    event.b = &b;
    event.aRef = &a;
    event.bRef = &b;
    event.aBody = aBody;
    event.bBody = bBody;
    event.aId = a._id;
    event.bId = b._id;
    _events.push_back(std::move(event));
}

// Stable, in place and without allocation: the list is short.
void PhysicsWorld::SortEvents() {
    for (std::size_t i = 1; i < _events.size(); ++i)
        for (std::size_t j = i; j > 0 && _events[j - 1].time > _events[j].time; --j)
            std::swap(_events[j - 1], _events[j]);
}

std::uint64_t PhysicsWorld::PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

int PhysicsWorld::Find(const std::vector<PairState>& pairs, std::uint64_t key) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].key == key) return static_cast<int>(i);
    return -1;
}

// ---- callbacks ----

void PhysicsWorld::Dispatch() {
    if (_dispatching) return;
    _dispatching = true;
    // Callbacks may add events (colliders leaving); they are taken in turn, by index.
    for (std::size_t i = 0; i < _events.size(); ++i) {
        const PendingEvent event = _events[i];
        if (!event.aRef || !event.bRef) continue;
        const std::uint64_t key = PairKey(event.aId, event.bId);
        const bool bothRegistered = event.a->_world == this && event.a->_id == event.aId && event.b->_world == this &&
                                    event.b->_id == event.bId;
        switch (event.kind) {
            case EventKind::TriggerEnter:
                if (!bothRegistered || Find(_triggerPairs, key) >= 0) break;
                _triggerPairs.push_back({key, event.a, event.b, _stepCount});
                DeliverTrigger(event, true);
                break;
            case EventKind::TriggerExit: {
                const int known = Find(_triggerPairs, key);
                if (known < 0) break;
                _triggerPairs.erase(_triggerPairs.begin() + known);
                DeliverTrigger(event, false);
                break;
            }
            case EventKind::DepartureExit: DeliverTrigger(event, false); break;
            case EventKind::CollisionEnter:
                if (!bothRegistered || Find(_contactPairs, key) >= 0) break;
                _contactPairs.push_back({key, event.a, event.b, _stepCount});
                DeliverCollision(event);
                break;
        }
    }
    _events.clear();
    _dispatching = false;
}

template <class Call>
void PhysicsWorld::DeliverToObject(GameObject& object, bool departing, const Call& call) {
    // A snapshot, as callbacks may add components; departure exits skip objects on their way out.
    const std::size_t first = _targets.size();
    for (const auto& component : object.Components()) _targets.emplace_back(component.get());
    const std::size_t last = _targets.size();
    for (std::size_t i = first; i < last; ++i) {
        Component* component = _targets[i].Get();
        if (!component || !component->_awake || component->_destroyed) continue;
        GameObject& owner = component->GetGameObject();
        if (!owner.ActiveInHierarchy() || (departing && owner.IsPendingDestroy())) continue;
        call(*component);
    }
    _targets.resize(first);
}

template <class Call>
void PhysicsWorld::DeliverToSide(Collider& self, Rigidbody* selfBody, bool departing, const Call& call) {
    GameObject& object = self.GetGameObject();
    DeliverToObject(object, departing, call);
    if (selfBody && &selfBody->GetGameObject() != &object) DeliverToObject(selfBody->GetGameObject(), departing, call);
}

void PhysicsWorld::DeliverTrigger(const PendingEvent& event, bool enter) {
    const bool departing = event.kind == EventKind::DepartureExit;
    const auto side = [&](const Ref<Collider>& self, const Ref<Rigidbody>& selfBody, const Ref<Collider>& other) {
        if (!self || !other) return;
        DeliverToSide(*self, selfBody.Get(), departing, [&](Component& component) {
            if (Collider* target = other.Get()) {
                if (enter)
                    component.OnTriggerEnter(*target);
                else
                    component.OnTriggerExit(*target);
            }
        });
    };
    side(event.aRef, event.aBody, event.bRef);
    side(event.bRef, event.bBody, event.aRef);
}

void PhysicsWorld::DeliverCollision(const PendingEvent& event) {
    const auto side = [&](const Ref<Collider>& self, const Ref<Rigidbody>& selfBody, const Ref<Collider>& other,
                          const Ref<Rigidbody>& otherBody, float sign) {
        if (!self || !other) return;
        DeliverToSide(*self, selfBody.Get(), false, [&](Component& component) {
            Collider* target = other.Get();
            if (!target) return;
            Collision collision;
            collision.collider = target;
            collision.rigidbody = otherBody.Get();
            collision.contact.point = event.point;
            collision.contact.normal = event.normal * sign;
            collision.contact.separation = event.separation;
            collision.relativeVelocity = event.relativeVelocity * sign;
            component.OnCollisionEnter(collision);
        });
    };
    side(event.aRef, event.aBody, event.bRef, event.bBody, 1.0f);
    side(event.bRef, event.bBody, event.aRef, event.aBody, -1.0f);
}

}  // namespace Quillo::Engine
