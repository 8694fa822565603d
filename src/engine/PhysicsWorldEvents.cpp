// The physics step's contacts and triggers: pairs found, events sorted by time and delivered to components.
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"

namespace Quillo::Engine {

// Notes that two solid colliders met in this step, once per pair however often the sweep and the
// push-out passes find it. A pair already in _contactPairs only gets its seenStep renewed, which
// keeps it through ForgetLostContacts; a new pair queues a CollisionEnter and is listed when
// Dispatch delivers it. The normal points from b towards a.
void PhysicsWorld::RecordTouch(const Entry& a, const Entry& b, const glm::vec3& normal, const glm::vec3& point,
                               float separation, float time) {
    const std::uint64_t key = PairKey(a.collider->_id, b.collider->_id);
    // The first report in a step wins, so a touch found by the sweep keeps its earlier time when
    // ResolveOverlaps meets the pair again with time 1.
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
    // Uses the velocity from before contacts changed it, since SweepBody and Separate have already
    // taken the closing part out of the body's _velocity. A collider without a body counts as
    // still.
    const auto velocityOf = [&](const Entry& e) {
        return e.body >= 0 ? _steps[static_cast<std::size_t>(e.body)].velocityBefore : glm::vec3(0.0f);
    };
    // b as seen from a: if a falls at (0, -5, 0) onto a still b, this is (0, 5, 0), the same way
    // as the normal.
    event.relativeVelocity = velocityOf(b) - velocityOf(a);
}

// Compares each body collider with the other body colliders and the static ones near it, and
// queues enters and exits. It runs on the shapes as they stand after the motion, so the way
// through the step is found by going back by MovedBy.
void PhysicsWorld::FindTriggers() {
    // Each body collider's bounds over the whole step, once.
    _swept.clear();
    for (int i = _staticCount; i < _dynamicEnd; ++i) {
        const Entry& entry = _entries[static_cast<std::size_t>(i)];
        _swept.push_back(entry.bounds.SweptBy(-MovedBy(entry)));
    }
    for (int i = _staticCount; i < _dynamicEnd; ++i) {
        const Entry& c = _entries[static_cast<std::size_t>(i)];
        const glm::vec3 cMoved = MovedBy(c);
        const Bounds& cSwept = _swept[static_cast<std::size_t>(i - _staticCount)];
        const auto consider = [&](int j) {
            const Entry& o = _entries[static_cast<std::size_t>(j)];
            // The body loop below has tested this already, but static colliders come straight from
            // ForEachStaticNear and may be solid against solid.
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
            // Taking o as standing still and giving c the difference of both motions turns two
            // moving shapes into one sweep.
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
                // If the longer travel time is 0.5, an enter at 0.4 of the way becomes 0.2 of the
                // whole step.
                sweep.enter *= travel;
                // An exit past 1 means the shapes do not part within the step. Scaling it would
                // make a false exit: 1.5 times 0.5 is 0.75.
                if (sweep.exit <= 1.0f) sweep.exit *= travel;
            }
            Rigidbody* aBody = BodyOf(a);
            Rigidbody* bBody = BodyOf(b);
            if (known >= 0) {
                // Renewed even when the pair is about to exit, otherwise the loop at the end would
                // queue a second exit for it.
                _triggerPairs[static_cast<std::size_t>(known)].seenStep = _stepCount;
                if (!overlapsAtEnd)
                    PushEvent(EventKind::TriggerExit, sweep.hit ? std::min(sweep.exit, 1.0f) : 0.0f, *a.collider,
                              *b.collider, aBody, bBody);
                return;
            }
            // A new pair that overlaps at the end enters now. Without a sweep hit, as when neither
            // moved against the other, it enters at time 0.
            if (overlapsAtEnd) {
                PushEvent(EventKind::TriggerEnter, sweep.hit ? sweep.enter : 0.0f, *a.collider, *b.collider, aBody,
                          bBody);
                return;
            }
            const bool continuous = (c.body >= 0 && _steps[static_cast<std::size_t>(c.body)].continuous) ||
                                    (o.body >= 0 && _steps[static_cast<std::size_t>(o.body)].continuous);
            // Passing right through within one step is reported only if a continuous body takes
            // part. The enter is queued before the exit, and SortEvents keeps that order even at
            // equal times.
            if (continuous && sweep.hit && sweep.exit <= 1.0f) {
                PushEvent(EventKind::TriggerEnter, sweep.enter, *a.collider, *b.collider, aBody, bBody);
                PushEvent(EventKind::TriggerExit, sweep.exit, *a.collider, *b.collider, aBody, bBody);
            }
        };
        // Starting at i + 1 meets each pair of body colliders once.
        for (int j = i + 1; j < _dynamicEnd; ++j) {
            if (!c.trigger && !_entries[static_cast<std::size_t>(j)].trigger) continue;
            if (cSwept.Overlaps(_swept[static_cast<std::size_t>(j - _staticCount)])) consider(j);
        }
        ForEachStaticNear(cSwept, consider);
    }
    // Pairs not met again (apart, no longer meeting by layers, no longer with a body) exit first.
    for (const PairState& pair : _triggerPairs)
        if (pair.seenStep != _stepCount)
            PushEvent(EventKind::TriggerExit, 0.0f, *pair.a, *pair.b, pair.a->_body.Cached(), pair.b->_body.Cached());
}

// Contacts have no exit callback: a pair not touched in this step is just dropped, so that its
// next touch counts as new. It must run after the step's RecordTouch calls, which renew seenStep.
void PhysicsWorld::ForgetLostContacts() {
    std::erase_if(_contactPairs, [&](const PairState& p) { return p.seenStep != _stepCount; });
}

// Stores each collider as pointer, Ref and id. Dispatch uses the Refs to see whether the colliders
// still exist, and the ids to see whether they are still registered as they were when the event
// was queued.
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
    // Only a strictly later time moves back, so events with equal times stay in the order they
    // were queued.
    for (std::size_t i = 1; i < _events.size(); ++i)
        for (std::size_t j = i; j > 0 && _events[j - 1].time > _events[j].time; --j)
            std::swap(_events[j - 1], _events[j]);
}

// ---- callbacks ----

void PhysicsWorld::Dispatch() {
    // A call made from inside a callback returns at once; the outer loop reaches whatever was
    // queued meanwhile.
    if (_dispatching) return;
    _dispatching = true;
    // Callbacks may add events (colliders leaving); they are taken in turn, by index.
    for (std::size_t i = 0; i < _events.size(); ++i) {
        // A copy, because a callback that adds events can make _events reallocate under a
        // reference.
        const PendingEvent event = _events[i];
        // Must come before bothRegistered, which follows the plain pointers.
        if (!event.aRef || !event.bRef) continue;
        const std::uint64_t key = PairKey(event.aId, event.bId);
        const bool bothRegistered = event.a->_world == this && event.a->_id == event.aId && event.b->_world == this &&
                                    event.b->_id == event.bId;
        switch (event.kind) {
            case EventKind::TriggerEnter:
                // An earlier callback may have taken a collider out of the world, and a pair
                // already listed must not enter twice.
                if (!bothRegistered || Find(_triggerPairs, key) >= 0) break;
                _triggerPairs.push_back({key, event.a, event.b, _stepCount});
                DeliverTrigger(event, true);
                break;
            case EventKind::TriggerExit: {
                const int known = Find(_triggerPairs, key);
                // An exit is delivered only for a listed pair, so one whose enter was dropped
                // stays silent. Erasing before delivery means the callbacks already find the pair
                // gone.
                if (known < 0) break;
                _triggerPairs.erase(_triggerPairs.begin() + known);
                DeliverTrigger(event, false);
                break;
            }
            // Delivered without looking at _triggerPairs or at registration, as a departing
            // collider may no longer be registered.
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
        // Looked up anew for each call, since an earlier callback may have destroyed, deactivated
        // or put to sleep what the snapshot holds.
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
    // The body's object hears of it too when the collider sits on another object; the comparison
    // prevents a second call when both are the same.
    if (selfBody && &selfBody->GetGameObject() != &object) DeliverToObject(selfBody->GetGameObject(), departing, call);
}

void PhysicsWorld::DeliverTrigger(const PendingEvent& event, bool enter) {
    const bool departing = event.kind == EventKind::DepartureExit;
    const auto side = [&](const Ref<Collider>& self, const Ref<Rigidbody>& selfBody, const Ref<Collider>& other) {
        if (!self || !other) return;
        DeliverToSide(*self, selfBody.Get(), departing, [&](Component& component) {
            // Checked again for every component, because the one before it may have destroyed the
            // other collider.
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
    // Each side sees the contact from its own place: the stored normal points towards a, so b gets
    // it negated together with the relative velocity. A normal of (0, 1, 0) reaches b as (0, -1,
    // 0).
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
