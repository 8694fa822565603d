// The physics world's registration of bodies and colliders, and its broad phase over them.
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <utility>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PhysicsGeometry.h"
#include "engine/Rigidbody.h"

namespace Quillo::Engine {

namespace {
// A static collider longer than this along z is kept apart from the short ones, so that it does not widen
// every query over the short ones sorted by z.
constexpr float LongStaticExtent = 8.0f;
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : _scene(scene) {}

// The lists hold plain pointers, so whatever is still registered must be alive here. Each object
// is detached from the world without trigger exits being sent.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : _colliders) {
        // Ends the watch on the transform, which would otherwise go on notifying a destroyed
        // world.
        SetStatic(*collider, false);
        collider->_world = nullptr;
        collider->_body.Clear();
    }
    for (Rigidbody* body : _bodies) {
        --body->GetGameObject()._simulatedBodies;
        body->_world = nullptr;
        body->_parentBody.Clear();
    }
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    // Registering twice does nothing, so the list holds no duplicates.
    if (collider._world == this) return;
    collider._world = this;
    // Skips 0 when the counter wraps round, so no registered collider has the id 0.
    if (++_lastColliderId == 0) ++_lastColliderId;
    collider._id = _lastColliderId;
    collider._body.Clear();
    // Makes the next step build the shape afresh, whatever was kept from an earlier registration.
    collider._shapeChanged = true;
    _colliders.push_back(&collider);
    _staticsStale = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider._world != this) return;
    std::erase(_colliders, &collider);
    SetStatic(collider, false);
    _staticsStale = true;
    // Solid contacts end silently, as there is no event kind for leaving one.
    std::erase_if(_contactPairs, [&](const PairState& p) { return p.a == &collider || p.b == &collider; });
    // Every trigger pair it was in exits now, while both sides still exist.
    for (std::size_t i = 0; i < _triggerPairs.size();) {
        // A copy, because the element is erased before its event is filled in.
        const PairState pair = _triggerPairs[i];
        if (pair.a != &collider && pair.b != &collider) {
            ++i;
            continue;
        }
        // The next pair moves into this index, so i stays where it is.
        _triggerPairs.erase(_triggerPairs.begin() + static_cast<std::ptrdiff_t>(i));
        PendingEvent event;
        event.kind = EventKind::DepartureExit;
        event.a = pair.a;
        event.b = pair.b;
        event.aRef = pair.a;
        event.bRef = pair.b;
        // Read before the collider's own body reference is cleared below, so that the event still
        // knows the body.
        event.aBody = pair.a->_body.Cached();
        event.bBody = pair.b->_body.Cached();
        _events.push_back(std::move(event));
    }
    collider._world = nullptr;
    collider._body.Clear();
    // Outside a dispatch the exits are delivered before this returns. During one they stay in the
    // queue, so that Dispatch is not entered a second time.
    if (!_dispatching && !_events.empty()) Dispatch();
}

// Takes the collider out as Unregister does, but drops its trigger pairs without queueing exits or
// calling anything.
void PhysicsWorld::Forget(Collider& collider) {
    std::erase(_colliders, &collider);
    SetStatic(collider, false);
    _staticsStale = true;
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
    ++body.GetGameObject()._simulatedBodies;
    // The new version makes the next PrepareColliders rebuild, which looks up the body of each
    // collider again and so finds those that now belong to this one.
    ++_bodyVersion;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body._world != this) return;
    std::erase(_bodies, &body);
    --body.GetGameObject()._simulatedBodies;
    ++_bodyVersion;
    // Other objects may still have this body cached. Clearing those references keeps Cached from
    // handing out a body that has left the world.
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
    // A negative time counts as zero, so a step never runs backwards.
    _deltaTime = std::max(deltaTime, 0.0f);
    _touches.clear();
    // The order matters: PrepareColliders looks up slots in _steps and reads each body's start
    // pose, so the bodies come first. Callbacks run last, when the positions are written and the
    // events sorted.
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

// Only raises the flag. However many transforms change between two steps, the next
// PrepareColliders does a single rebuild.
void PhysicsWorld::OnWatchedTransformChanged(Transform&) { _staticsStale = true; }

// Acts only when the state changes, so each Watch is matched by one Unwatch.
void PhysicsWorld::SetStatic(Collider& collider, bool isStatic) {
    if (collider._static == isStatic) return;
    collider._static = isStatic;
    if (isStatic)
        collider.GetTransform().Watch(*this);
    else
        collider.GetTransform().Unwatch(*this);
}

// Refreshes the static entries if needed, then appends the entries of colliders on bodies, grouped
// by slot, so that each BodyStep owns one continuous range of _entries.
void PhysicsWorld::PrepareColliders() {
    // A collider whose body went away (reparented out from under it) is static now.
    bool stale = _staticsStale || _staticBodyVersion != _bodyVersion;
    for (std::size_t i = 0; i < _bodyColliders.size() && !stale; ++i) {
        Collider& collider = *_bodyColliders[i];
        // Resolving also refreshes the cached body that the loops below read without a null check.
        // If one has lost its body, the rebuild sorts all colliders again.
        stale = collider._body.Resolve(&collider.GetGameObject(), _bodyVersion) == nullptr;
    }
    if (stale) RebuildStatics();

    // Until the grouping below, colliderEnd serves as a plain counter of the body's colliders.
    for (BodyStep& step : _steps) step.colliderEnd = 0;
    for (Collider* collider : _bodyColliders) {
        GameObject& object = collider->GetGameObject();
        Rigidbody& body = *collider->_body.Cached();
        BodyStep& step = _steps[static_cast<std::size_t>(body._stepIndex)];
        // A collider on the body's own object starts where the body does. The shape of the last step stands while
        // the transform has not changed since it was made (a body at rest), and is made again otherwise.
        const std::uint64_t changeCount = object.GetTransform().ChangeCount();
        if (collider->_shapeChanged || !collider->_bodyShapeKept || collider->_shapeChangeCount != changeCount) {
            collider->_shape =
                collider->MakeWorldShape(&object == &body.GetGameObject() ? step.start : ComputeWorldPose(object));
            collider->_shapeChangeCount = changeCount;
            collider->_bodyShapeKept = true;
        }
        collider->_shapeChanged = false;
        ++step.colliderEnd;
    }
    // Group the entries by body: counts become ranges, then the ranges are filled.
    int cursor = _staticCount;
    // With 10 static entries and counts of 2, 0 and 3 the ranges begin at 10, 12 and 12, and the
    // cursor ends at 15. Each end is set back to its beginning and grows again as entries are
    // filled in.
    for (BodyStep& step : _steps) {
        step.colliderBegin = cursor;
        cursor += step.colliderEnd;
        step.colliderEnd = step.colliderBegin;
    }
    _dynamicEnd = cursor;
    // The static entries at the front are kept. Those behind may be left over from the last step,
    // so the loop below has to write each field.
    _entries.resize(static_cast<std::size_t>(cursor));
    for (Collider* collider : _bodyColliders) {
        const int slot = collider->_body.Cached()->_stepIndex;
        BodyStep& step = _steps[static_cast<std::size_t>(slot)];
        Entry& entry = _entries[static_cast<std::size_t>(step.colliderEnd++)];
        const int layer = collider->GetGameObject().Layer();
        entry.bounds = collider->_shape.bounds;
        entry.layerBit = LayerMatrix::Bit(layer);
        entry.layerMask = _layers.Mask(layer);
        entry.body = slot;
        entry.rank = 0;
        entry.trigger = collider->_isTrigger;
        entry.dynamic = step.dynamic;
        entry.collider = collider;
    }
}

// Sorts every collider into static or on a body; the static ones get their shapes (made again only where
// their transform changed) and their entries, short ones and long ones each by lowest z.
void PhysicsWorld::RebuildStatics() {
    ++_staticRebuilds;
    _staticsStale = false;
    _staticBodyVersion = _bodyVersion;
    _bodyColliders.clear();
    _entries.clear();
    int rank = 0;
    for (Collider* collider : _colliders) {
        GameObject& object = collider->GetGameObject();
        // Counts colliders on bodies too, so that the rank is the place in the whole registration
        // list.
        const int place = rank++;
        if (collider->_body.Resolve(&object, _bodyVersion)) {
            SetStatic(*collider, false);
            _bodyColliders.push_back(collider);
            continue;
        }
        // Read before SetStatic changes it. A collider that was on a body until now has a shape
        // from another state, so it is made again even if its transform has not changed since.
        const bool wasStatic = collider->_static;
        SetStatic(*collider, true);
        const std::uint64_t changeCount = object.GetTransform().ChangeCount();
        if (!wasStatic || collider->_shapeChanged || collider->_shapeChangeCount != changeCount) {
            collider->_shape = collider->MakeWorldShape(ComputeWorldPose(object));
            collider->_shapeChangeCount = changeCount;
        }
        collider->_shapeChanged = false;
        Entry entry;
        const int layer = object.Layer();
        entry.bounds = collider->_shape.bounds;
        entry.layerBit = LayerMatrix::Bit(layer);
        entry.layerMask = _layers.Mask(layer);
        entry.body = -1;
        entry.rank = place;
        entry.trigger = collider->_isTrigger;
        entry.dynamic = false;
        entry.collider = collider;
        _entries.push_back(entry);
    }
    // An extent of exactly 8 still counts as short.
    const auto isShort = [](const Entry& e) { return e.bounds.max.z - e.bounds.min.z <= LongStaticExtent; };
    const auto byLowestZ = [](const Entry& a, const Entry& b) { return a.bounds.min.z < b.bounds.min.z; };
    const auto longBegin = std::stable_partition(_entries.begin(), _entries.end(), isShort);
    // Stable sorting keeps registration order among equal z, the same order ForEachStaticNear uses
    // when it merges the two groups by rank.
    std::stable_sort(_entries.begin(), longBegin, byLowestZ);
    std::stable_sort(longBegin, _entries.end(), byLowestZ);
    _shortStaticCount = static_cast<int>(longBegin - _entries.begin());
    _staticCount = static_cast<int>(_entries.size());
    // Lets a query skip the short colliders that end before it begins. With a reach of 6 and a
    // query starting at z 20, the search begins at 14, since one that starts at 13 ends by 19.
    // Long colliders are left out, as a single one would push that start far back.
    _staticReach = 0.0f;
    for (auto it = _entries.begin(); it != longBegin; ++it)
        _staticReach = std::max(_staticReach, it->bounds.max.z - it->bounds.min.z);
}

// Decides whether two colliders block each other. Triggers never do, whatever their layers.
bool PhysicsWorld::IsSolidPair(const Entry& a, const Entry& b) const {
    if (a.trigger || b.trigger) return false;
    if ((a.layerMask & b.layerBit) == 0) return false;
    if (a.body == b.body) return false;  // one body, or both static
    // Static colliders and kinematic bodies are not pushed, so a pair without a dynamic side has
    // nothing to resolve.
    if (!a.dynamic && !b.dynamic) return false;
    return !Collider::LetsThrough(*a.collider, *b.collider);
}

// A static collider has no slot in _steps and counts as at rest from the start of the step.
float PhysicsWorld::TravelTime(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].travelTime : 0.0f;
}

glm::vec3 PhysicsWorld::MovedBy(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].moved : glm::vec3(0.0f);
}

Rigidbody* PhysicsWorld::BodyOf(const Entry& entry) const {
    return entry.body >= 0 ? _steps[static_cast<std::size_t>(entry.body)].body : nullptr;
}

// Puts the smaller id in the upper half, so both orders of a pair give one key. Ids 7 and 3 both
// ways give 3 * 2^32 + 7 = 12884901895.
std::uint64_t PhysicsWorld::PairKey(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<std::uint64_t>(a) << 32) | b;
}

// A linear search that returns an index, or -1 if the pair is not there. The index holds only
// until the list is next changed.
int PhysicsWorld::Find(const std::vector<PairState>& pairs, std::uint64_t key) {
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].key == key) return static_cast<int>(i);
    return -1;
}

}  // namespace Quillo::Engine
