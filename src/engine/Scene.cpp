#include "engine/Scene.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/SystemClock.h"

namespace Quillo::Engine {

namespace {
// Sums of frame times drift by rounding; a wait that is this close counts as over.
constexpr double TimeTolerance = 1e-6;
// Destroy callbacks that keep making new objects below the dying one, or keep destroying new objects, are
// cut off after this many rounds.
constexpr int MaxDestroyRounds = 16;
}  // namespace

struct Scene::RoutineEntry {
    Component* owner = nullptr;
    Routine::Handle handle;
    unsigned long long notBeforeFrame = 0;
    double resumeAt = 0.0;
    bool dead = false;
};

struct Scene::TimerEntry {
    unsigned long long id = 0;
    Component* owner = nullptr;
    std::function<void()> callback;
    double nextAt = 0.0;
    float period = 0.0f;
    bool dead = false;
};

Scene::Scene(std::uint64_t seed)
    : _root(std::make_unique<GameObject>("<scene>")),
      _physics(std::make_unique<PhysicsWorld>(*this)),
      _random(seed),
      _clock(std::make_unique<SystemClock>()) {
    _root->_isSceneRoot = true;
    _root->_scene = this;
}

Scene::~Scene() {
    // A scene going away wakes nothing new: what OnDisable/OnDestroy create gets no callbacks, and is freed
    // here, while the physics world and the rest of the scene still exist.
    _loaded = false;
    DestroyRoots(false);
    { const auto leftovers = std::move(_root->_children); }
    for (auto& entry : _routines)
        if (entry->handle) entry->handle.destroy();
}

void Scene::Load(Builder builder) {
    _builder = std::move(builder);
    _loaded = false;
    if (_builder) _builder(*this);
    _loaded = true;
    _orderDirty = true;
    RefreshLifecycle(*_root);
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return (parent ? *parent : *_root).CreateChild(std::move(name));
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent, const glm::vec3& position,
                               const glm::quat& rotation) {
    GameObject& object = Attach(objectTemplate.Build(), parent ? *parent : *_root);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    RefreshLifecycle(object);
    return object;
}

GameObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent) {
    GameObject& object = Attach(objectTemplate.Build(), parent);
    RefreshLifecycle(object);
    return object;
}

GameObject& Scene::Attach(std::unique_ptr<GameObject> tree, GameObject& parent) {
    GameObject& object = *tree;
    tree->_parent = &parent;
    parent._children.push_back(std::move(tree));
    object.SetSceneRecursive(this);
    object.GetTransform().MarkReparented();
    // A fresh tree joins the lists at their next use; anything else that moves objects makes them again.
    if (!_orderDirty) _attachedSinceOrder.emplace_back(object);
    return object;
}

void Scene::Destroy(GameObject& object) {
    if (!object.IsAlive() || object._pendingDestroy || object._isSceneRoot) return;
    object._pendingDestroy = true;
    _pendingDestroys.emplace_back(object);
}

void Scene::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    // Collected afresh: Quit may come from inside an Update pass, which walks the cached order.
    std::vector<Component*> components;
    CollectComponents(*_root, components);
    for (Component* component : components)
        if (component->_awake && !component->_destroyed) component->OnApplicationQuit();
}

GameObject* Scene::Find(const std::string& name) const { return _root->FindChild(name); }

void Scene::CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (auto& component : object._components) out.push_back(component.get());
    for (auto& child : object._children) CollectComponents(*child, out);
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& objects, std::vector<Component*>& components) {
    objects.push_back(&object);
    for (auto& component : object._components) components.push_back(component.get());
    for (auto& child : object._children) CollectSubtree(*child, objects, components);
}

const std::vector<Component*>& Scene::OrderedComponents() {
    if (!_orderDirty && !_attachedSinceOrder.empty()) InsertAttached();
    if (_orderDirty) {
        _attachedSinceOrder.clear();
        _ordered.clear();
        CollectComponents(*_root, _ordered);
        _fixedUpdaters.clear();
        _updaters.clear();
        _lateUpdaters.clear();
        for (Component* component : _ordered) {
            if (component->HasFrameCallback(FrameCallback::FixedUpdate)) _fixedUpdaters.push_back(component);
            if (component->HasFrameCallback(FrameCallback::Update)) _updaters.push_back(component);
            if (component->HasFrameCallback(FrameCallback::LateUpdate)) _lateUpdaters.push_back(component);
        }
        _orderDirty = false;
    }
    return _ordered;
}

// Whether object comes before the tree at chain.back() in hierarchy order (depth first, parents before their
// children, siblings in order), for an object outside that tree. chain runs from the scene root down to the
// tree's root; indices holds each one's place among its siblings.
bool Scene::ComesBefore(const GameObject& object, const std::vector<const GameObject*>& chain,
                        const std::vector<std::size_t>& indices) {
    const GameObject* child = nullptr;
    for (const GameObject* o = &object; o; child = o, o = o->_parent) {
        const auto it = std::find(chain.begin(), chain.end(), o);
        if (it == chain.end()) continue;
        if (!child) return true;  // an ancestor of the tree
        const auto depth = static_cast<std::size_t>(it - chain.begin());
        return depth + 1 < indices.size() && child->SiblingIndex() < indices[depth + 1];
    }
    return false;
}

void Scene::InsertAttached() {
    const auto pending = std::move(_attachedSinceOrder);
    _attachedSinceOrder.clear();
    std::vector<GameObject*> roots;
    for (const auto& ref : pending)
        if (GameObject* object = ref.Get(); object && object->_scene == this) roots.push_back(object);
    std::vector<const GameObject*> chain;
    std::vector<std::size_t> indices;
    std::vector<Component*> added;
    for (GameObject* tree : roots) {
        // A tree attached inside another one attached since comes with that one.
        bool inside = false;
        for (const GameObject* o = tree->_parent; o && !inside; o = o->_parent)
            inside = std::find(roots.begin(), roots.end(), o) != roots.end();
        if (inside) continue;
        added.clear();
        CollectComponents(*tree, added);
        if (added.empty()) continue;
        chain.clear();
        for (const GameObject* o = tree; o; o = o->_parent) chain.push_back(o);
        std::reverse(chain.begin(), chain.end());
        indices.assign(chain.size(), 0);
        for (std::size_t i = 1; i < chain.size(); ++i) indices[i] = chain[i]->SiblingIndex();
        const auto insert = [&](std::vector<Component*>& list, std::optional<FrameCallback> callback) {
            const auto at = std::partition_point(list.begin(), list.end(), [&](const Component* c) {
                return ComesBefore(*c->_gameObject, chain, indices);
            });
            if (!callback) {
                list.insert(at, added.begin(), added.end());
                return;
            }
            std::vector<Component*> those;
            for (Component* c : added)
                if (c->HasFrameCallback(*callback)) those.push_back(c);
            list.insert(at, those.begin(), those.end());
        };
        insert(_ordered, std::nullopt);
        insert(_fixedUpdaters, FrameCallback::FixedUpdate);
        insert(_updaters, FrameCallback::Update);
        insert(_lateUpdaters, FrameCallback::LateUpdate);
    }
}

void Scene::RemoveDestroyedFromOrder() {
    const auto destroyed = [](const Component* c) { return c->_destroyed; };
    std::erase_if(_ordered, destroyed);
    std::erase_if(_fixedUpdaters, destroyed);
    std::erase_if(_updaters, destroyed);
    std::erase_if(_lateUpdaters, destroyed);
}

void Scene::RefreshLifecycle(Component& component) {
    if (!_loaded || component._destroyed || component._gameObject->_scene != this) return;
    GameObject& object = *component._gameObject;
    if (object.ActiveInHierarchy() && !component._awake) {
        component._awake = true;
        component.Awake();
    }
    const bool active = object.ActiveInHierarchy();
    const bool wantEnabled = active && component._enabled && component._awake && !component._destroyed;
    if (wantEnabled && !component._enabledDelivered) {
        component._enabledDelivered = true;
        if (!component._started) _startsPending = true;
        component.OnEnable();
    } else if (!wantEnabled && component._enabledDelivered) {
        component._enabledDelivered = false;
        component.OnDisable();
    }
    if (!object.ActiveInHierarchy()) StopRoutines(component);
}

void Scene::RefreshLifecycle(GameObject& object) {
    if (!_loaded) return;
    std::vector<Component*> components;
    CollectComponents(object, components);
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (const auto& ref : refs)
        if (Component* component = ref.Get()) RefreshLifecycle(*component);
}

void Scene::RunStarts() {
    if (!_startsPending) return;
    // Those enabled by a Start from here on are pending again, for this pass or the next.
    _startsPending = false;
    const auto& components = OrderedComponents();
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _ordered[i];
        if (component->_enabledDelivered && !component->_started && !component->_destroyed) {
            component->_started = true;
            if (component->HasFrameCallback(FrameCallback::Start)) component->Start();
        }
    }
}

// Over the list as it stands when the pass begins: components added by the callbacks wait for the next pass.
template <class Call>
void Scene::CallStarted(const std::vector<Component*>& list, const Call& call) {
    OrderedComponents();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (component->_enabledDelivered && component->_started) call(*component);
    }
}

void Scene::SetClock(std::unique_ptr<Clock> clock) {
    if (clock) _clock = std::move(clock);
}

void Scene::Tick(float frameSeconds) {
    _time.BeginFrame(frameSeconds);
    RunStarts();

    const int steps = _time.TakeFixedSteps();
    for (int step = 0; step < steps; ++step) {
        _time.SetInFixedStep(true);
        CallStarted(_fixedUpdaters, [](Component& component) { component.FixedUpdate(); });
        _physics->Step(_time.FixedDeltaTime());
        _time.SetInFixedStep(false);
    }

    OnInputPhase.Raise();
    // Input no event system took this frame is dropped, so a scene without UI never piles it up.
    (void)_input.Drain();

    RunStarts();
    CallStarted(_updaters, [](Component& component) { component.Update(); });
    RunRoutinesAndTimers();
    OnAnimationPhase.Raise();
    CallStarted(_lateUpdaters, [](Component& component) { component.LateUpdate(); });

    FlushDestroys();
    if (_reloadPending) ReloadNow();
}

void Scene::FlushDestroys() {
    for (int round = 0; !_pendingDestroys.empty(); ++round) {
        if (round == MaxDestroyRounds) {
            // Destroy callbacks that destroy what they make anew would otherwise keep this frame from ending.
            Log::Warning("Scene: destroys still asked for more destroys after " + std::to_string(MaxDestroyRounds) +
                         " rounds; the rest wait for the next frame");
            return;
        }
        const auto pending = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        DestroyAll(pending);
    }
}

// Weak references: one object's callbacks may take another of the list along (by parenting it to itself).
void Scene::DestroyAll(const std::vector<Ref<GameObject>>& objects) {
    for (const auto& ref : objects)
        if (GameObject* object = ref.Get()) DestroyNow(*object);
}

void Scene::DestroyRoots(bool keepSurvivors) {
    // The lists are made again afterwards rather than cut down once per root.
    _orderDirty = true;
    std::vector<Ref<GameObject>> roots;
    for (const auto& child : _root->Children())
        if (!keepSurvivors || !child->_dontDestroyOnLoad) roots.emplace_back(*child);
    DestroyAll(roots);
}

void Scene::DestroyNow(GameObject& object) {
    if (!object.IsAlive()) return;
    // The callbacks may add children or components below the object; they go with it. So the subtree is
    // collected again after each round of callbacks until a round finds nothing new. Nothing can leave it:
    // its objects refuse a new parent while they are dying.
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    int round = 0;
    for (bool more = true; more;) {
        objects.clear();
        components.clear();
        CollectSubtree(object, objects, components);
        for (GameObject* o : objects) {
            o->_pendingDestroy = true;
            o->_dying = true;
        }
        if (++round > MaxDestroyRounds) {
            Log::Warning("Scene: destroying '" + object.Name() + "' still made new objects after " +
                         std::to_string(MaxDestroyRounds) + " rounds of callbacks; the rest go without callbacks");
            for (Component* component : components) {
                component->_enabledDelivered = false;
                component->_destroyed = true;
            }
            break;
        }
        for (Component* component : components) {
            if (component->_enabledDelivered) {
                component->_enabledDelivered = false;
                component->OnDisable();
            }
        }
        more = false;
        for (Component* component : components) {
            if (component->_destroyed) continue;
            more = true;
            component->_destroyed = true;
            if (component->_awake) component->OnDestroy();
        }
    }
    // Only now: the callbacks above may have started routines or timers on any component of the subtree.
    for (Component* component : components) {
        StopRoutines(*component);
        for (auto& timer : _timers)
            if (timer->owner == component) timer->dead = true;
    }
    for (Component* component : components) component->Kill();
    for (GameObject* o : objects) o->Kill();
    // Before the subtree is freed: the lists are read by its components' flags.
    if (!_orderDirty) RemoveDestroyedFromOrder();

    if (GameObject* parent = object._parent) {
        auto& siblings = parent->_children;
        const auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) {
            const std::unique_ptr<GameObject> doomed = std::move(*it);
            siblings.erase(it);
        }
    }
}

void Scene::ReloadNow() {
    _reloadPending = false;
    DestroyRoots(true);
    FlushDestroys();
    ++_reloadCount;
    Load(_builder);
}

void Scene::StartRoutine(Component& owner, Routine routine) {
    if (!owner._gameObject || !owner._gameObject->ActiveInHierarchy() || owner._destroyed) return;
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = &owner;
    entry->handle = routine.Release();
    if (!entry->handle) return;
    RoutineEntry& ref = *entry;
    _routines.push_back(std::move(entry));
    ResumeRoutine(ref);
}

void Scene::ResumeRoutine(RoutineEntry& entry) {
    _runningRoutines.push_back(&entry);
    entry.handle.resume();
    _runningRoutines.pop_back();
    if (entry.dead || entry.handle.done()) {
        entry.handle.destroy();
        entry.handle = {};
        entry.dead = true;
        return;
    }
    const auto& promise = entry.handle.promise();
    entry.notBeforeFrame = _time.FrameCount() + 1;
    entry.resumeAt = promise.wait == Routine::WaitKind::Seconds ? _time.Now() + promise.seconds
                                                                : -std::numeric_limits<double>::infinity();
}

void Scene::StopRoutines(const Component& owner) {
    for (auto& entry : _routines) {
        if (entry->owner != &owner || entry->dead) continue;
        entry->dead = true;
        const bool running =
            std::find(_runningRoutines.begin(), _runningRoutines.end(), entry.get()) != _runningRoutines.end();
        if (!running && entry->handle) {
            entry->handle.destroy();
            entry->handle = {};
        }
    }
}

std::size_t Scene::RunningRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const auto& e) { return !e->dead; }));
}

TimerHandle Scene::InvokeRepeating(Component& owner, std::function<void()> callback, float firstDelay, float period) {
    if (owner._destroyed) return {};
    auto entry = std::make_unique<TimerEntry>();
    entry->id = ++_lastTimerId;
    entry->owner = &owner;
    entry->callback = std::move(callback);
    entry->nextAt = _time.Now() + firstDelay;
    entry->period = period;
    const TimerHandle handle{entry->id};
    _timers.push_back(std::move(entry));
    return handle;
}

void Scene::CancelInvoke(TimerHandle handle) {
    for (auto& timer : _timers)
        if (timer->id == handle.id) timer->dead = true;
}

void Scene::RunRoutinesAndTimers() {
    const unsigned long long frame = _time.FrameCount();
    const double now = _time.Now();
    const std::size_t routineCount = _routines.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        RoutineEntry& entry = *_routines[i];
        if (entry.dead || frame < entry.notBeforeFrame) continue;
        if (now + TimeTolerance < entry.resumeAt) continue;
        ResumeRoutine(entry);
    }
    std::erase_if(_routines, [](const auto& e) { return e->dead && !e->handle; });

    const std::size_t timerCount = _timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        TimerEntry& timer = *_timers[i];
        if (timer.dead || now + TimeTolerance < timer.nextAt) continue;
        if (!timer.owner->_gameObject->ActiveInHierarchy()) continue;
        if (timer.period > 0.0f) {
            timer.nextAt += timer.period;
            if (timer.nextAt + TimeTolerance <= now) timer.nextAt = now + timer.period;
        } else {
            timer.dead = true;
        }
        const auto callback = timer.callback;
        callback();
    }
    std::erase_if(_timers, [](const auto& t) { return t->dead; });
}

}  // namespace Quillo::Engine
