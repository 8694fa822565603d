// The physics world of a scene: bodies and colliders, the layer matrix and the fixed step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/LayerMatrix.h"
#include "engine/PhysicsGeometry.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Quillo::Engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;
class Scene;
struct Collision;

// One step:
// 1. bodies take their forces and turn by their angular velocity; then each non-kinematic body moves by
//    velocity x step (a kinematic body only by MovePosition). Continuous bodies are swept along that motion
//    and stop at the first solid collider in the way, so that no speed carries them through a thin panel;
//    discrete bodies jump to the end of it.
// 2. solid overlaps that remain are pushed apart (only non-kinematic bodies move) and lose their velocity
//    into the contact.
// 3. trigger pairs (a trigger and any other collider, at least one with a body) are found where the step
//    ends, and, for continuous bodies, anywhere along the motion: a trigger crossed in one step enters and
//    exits. A pair that no longer overlaps, no longer meets by layers, or loses a side exits.
// 4. callbacks: OnTriggerEnter/OnTriggerExit and OnCollisionEnter, once per new pair, in the order the motion
//    met them, to the components of each collider's object and of its body's object when that is another one
//    (every awake component of an active object, enabled or not). Callbacks may change the world freely
//    (destroy, disable, change layers, instantiate, set kinematic): everything is collected first, and each
//    callback checks that both sides are still there.
// Colliders of one body never meet each other. A hole panel (Collider::LetsThrough) never blocks the forms it
// lets through; triggers ignore holes. A collider that is disabled or destroyed while inside a trigger exits
// at once (inside its OnDisable), heard by the sides that stay active and are not being destroyed.
//
// The static colliders (no body) keep their shapes and their order by z from step to step; they are made
// again only when a collider comes or goes, a body comes or goes, the layer matrix changes, or a static
// collider's transform (or one above it), layer, trigger flag or size changes.
class PhysicsWorld : private TransformWatcher {
public:
    // Gap left between surfaces after a swept stop or a push-out.
    static constexpr float Skin = 0.001f;
    // Surfaces closer than this count as touching, so that a contact that rests does not enter again.
    static constexpr float ContactOffset = 0.01f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: move bodies, find contacts, call trigger and collision callbacks.
    void Step(float deltaTime);

    // The layer collision matrix, all pairs on until set; layers outside 0..31 meet nothing.
    void SetLayerCollision(int layerA, int layerB, bool collide) {
        _layers.Set(layerA, layerB, collide);
        _staticsStale = true;
    }
    bool GetIgnoreLayerCollision(int layerA, int layerB) const { return !_layers.Collides(layerA, layerB); }
    void ResetLayerCollisions() {
        _layers.Reset();
        _staticsStale = true;
    }
    const LayerMatrix& Layers() const { return _layers; }

    std::size_t ColliderCount() const { return _colliders.size(); }
    std::size_t BodyCount() const { return _bodies.size(); }
    // Changes whenever a body is enabled or disabled; colliders use it to find their body again.
    unsigned long long BodyVersion() const { return _bodyVersion; }
    // How many times the static colliders were made again, for tests of what makes them stale.
    unsigned long long StaticRebuildCount() const { return _staticRebuilds; }

private:
    friend class Collider;
    friend class Rigidbody;

    // Per step and body: where it started, how it means to move and how far it did.
    struct BodyStep {
        Rigidbody* body = nullptr;
        WorldPose start;
        glm::vec3 motion{0.0f};
        glm::vec3 moved{0.0f};
        glm::vec3 velocityBefore{0.0f};
        float travelTime = 1.0f;  // the share of the step after which it came to rest at where it ends
        int parent = -1;          // the slot of the nearest body above, or -1
        int depth = 0;
        int colliderBegin = 0;
        int colliderEnd = 0;
        bool dynamic = false;
        bool continuous = false;
        bool written = false;
    };
    // Per collider, packed for the pair loops: kept between steps for static colliders, made each step for
    // those on bodies.
    struct Entry {
        Bounds bounds;
        std::uint32_t layerBit = 0;
        std::uint32_t layerMask = 0;
        int body = -1;  // the body's slot, or -1 for a static collider
        int rank = 0;   // static colliders: the place in registration order, which breaks ties of z
        bool trigger = false;
        bool dynamic = false;  // on a non-kinematic body
        Collider* collider = nullptr;
    };
    enum class EventKind : unsigned char { TriggerEnter, TriggerExit, DepartureExit, CollisionEnter };
    struct PendingEvent {
        EventKind kind = EventKind::TriggerEnter;
        float time = 0.0f;
        Collider* a = nullptr;
        Collider* b = nullptr;
        Ref<Collider> aRef;
        Ref<Collider> bRef;
        Ref<Rigidbody> aBody;
        Ref<Rigidbody> bBody;
        std::uint32_t aId = 0;
        std::uint32_t bId = 0;
        // Collisions only: the normal points towards a; the velocity is b's relative to a.
        glm::vec3 normal{0.0f};
        glm::vec3 point{0.0f};
        glm::vec3 relativeVelocity{0.0f};
        float separation = 0.0f;
    };
    struct PairState {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        unsigned long long seenStep = 0;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Forget(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Forget(Rigidbody& body) { Unregister(body); }

    void OnWatchedTransformChanged(Transform& transform) override;
    void MarkStaticsStale() { _staticsStale = true; }
    void PrepareBodies(float deltaTime);
    void PrepareColliders();
    void RebuildStatics();
    void SetStatic(Collider& collider, bool isStatic);
    void MoveBodies();
    void SweepBody(int slot);
    void ResolveOverlaps();
    void WriteBodies();
    void FindTriggers();
    void ForgetLostContacts();
    void SortEvents();
    void Dispatch();

    // Calls visit(index) for every static entry whose bounds overlap query, by lowest z (ties in registration
    // order).
    template <class Visit>
    void ForEachStaticNear(const Bounds& query, const Visit& visit) const;
    bool IsSolidPair(const Entry& a, const Entry& b) const;
    static bool Moves(const glm::vec3& offset) { return glm::dot(offset, offset) > 1e-12f; }
    float TravelTime(const Entry& entry) const;
    glm::vec3 MovedBy(const Entry& entry) const;
    void TranslateBody(int slot, const glm::vec3& offset);
    void Separate(const Entry& a, const Entry& b, const glm::vec3& normal, float depth);
    void RecordTouch(const Entry& a, const Entry& b, const glm::vec3& normal, const glm::vec3& point, float separation,
                     float time);
    void PushEvent(EventKind kind, float time, Collider& a, Collider& b, Rigidbody* aBody, Rigidbody* bBody);
    Rigidbody* BodyOf(const Entry& entry) const;
    static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b);
    static int Find(const std::vector<PairState>& pairs, std::uint64_t key);

    void DeliverTrigger(const PendingEvent& event, bool enter);
    void DeliverCollision(const PendingEvent& event);
    template <class Call>
    void DeliverToSide(Collider& self, Rigidbody* selfBody, bool departing, const Call& call);
    template <class Call>
    void DeliverToObject(GameObject& object, bool departing, const Call& call);

    Scene& _scene;
    LayerMatrix _layers;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    unsigned long long _bodyVersion = 1;
    std::uint32_t _lastColliderId = 0;
    unsigned long long _stepCount = 0;
    float _deltaTime = 0.0f;

    // Reused from step to step.
    std::vector<BodyStep> _steps;
    // The bodies by depth, ancestors first, as of body version _orderBodyVersion.
    std::vector<Rigidbody*> _order;
    unsigned long long _orderBodyVersion = 0;
    // The short static colliders by their lowest z, then the long ones by their lowest z, then those on
    // bodies (in slot order).
    std::vector<Entry> _entries;
    int _shortStaticCount = 0;
    int _staticCount = 0;
    int _dynamicEnd = 0;                    // one past the last entry on a body
    float _staticReach = 0.0f;              // the longest z extent of a short static collider
    std::vector<Collider*> _bodyColliders;  // the colliders on bodies when the statics were last made
    bool _staticsStale = true;
    unsigned long long _staticBodyVersion = 0;
    unsigned long long _staticRebuilds = 0;
    std::vector<Bounds> _swept;  // FindTriggers: the bounds of each body collider over the whole step
    std::vector<std::uint64_t> _touches;
    std::vector<PairState> _triggerPairs;
    std::vector<PairState> _contactPairs;
    std::vector<PendingEvent> _events;
    std::vector<Ref<Component>> _targets;
    bool _dispatching = false;
};

template <class Visit>
void PhysicsWorld::ForEachStaticNear(const Bounds& query, const Visit& visit) const {
    // The short ones from the first that can reach the query, merged with the long ones.
    const auto first = _entries.begin();
    const auto shortEnd = first + _shortStaticCount;
    const auto longEnd = first + _staticCount;
    auto shortIt = std::lower_bound(first, shortEnd, query.min.z - _staticReach,
                                    [](const Entry& entry, float z) { return entry.bounds.min.z < z; });
    auto longIt = shortEnd;
    for (;;) {
        const bool shortLeft = shortIt != shortEnd && shortIt->bounds.min.z <= query.max.z;
        const bool longLeft = longIt != longEnd && longIt->bounds.min.z <= query.max.z;
        if (!shortLeft && !longLeft) return;
        const bool takeShort =
            shortLeft && (!longLeft || shortIt->bounds.min.z < longIt->bounds.min.z ||
                          (shortIt->bounds.min.z == longIt->bounds.min.z && shortIt->rank < longIt->rank));
        const auto it = takeShort ? shortIt++ : longIt++;
        if (query.Overlaps(it->bounds)) visit(static_cast<int>(it - first));
    }
}

}  // namespace Quillo::Engine
