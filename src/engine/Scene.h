// The scene: owns the object tree, runs the frame loop, the lifecycle, routines, timers and reloads.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/InputQueue.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/TraceLog.h"

namespace Quillo::Engine {

class PhysicsWorld;
class AudioMixer;

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Builds the tree with the builder (no callbacks while it builds), then wakes it in hierarchy order.
    // The same builder makes the scene again on every reload.
    void Load(Builder builder);
    bool IsLoaded() const { return _loaded; }

    // A new root object (or a child of parent). In a loaded scene it wakes at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Builds the template under parent (none: the scene root) at a world pose; Awake/OnEnable run inside.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent, const glm::vec3& position,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // Builds the template as the last child of parent, keeping the template root's transform as local to it.
    GameObject& Instantiate(const ObjectTemplate& objectTemplate, GameObject& parent);
    template <class T>
    T& Instantiate(const TemplateOf<T>& objectTemplate, GameObject* parent, const glm::vec3& position,
                   const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        return *Instantiate(static_cast<const ObjectTemplate&>(objectTemplate), parent, position, rotation)
                    .template GetComponent<T>();
    }
    // Takes effect at the end of the frame: OnDisable and OnDestroy below the object, then removal.
    void Destroy(GameObject& object);
    // Reloads at the end of the frame; objects marked to survive loads stay.
    void RequestReload() { _reloadPending = true; }
    // Calls every awake component's application-quit callback and marks the scene as quitting; once only.
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    // One frame: physics steps, Start/Update, routines and timers, animation, LateUpdate, destroys, reload.
    void Tick(float frameSeconds);

    GameObject& Root() { return *_root; }
    const std::vector<std::unique_ptr<GameObject>>& RootObjects() const { return _root->Children(); }
    // First object with this name anywhere in the tree, for tests and tools.
    GameObject* Find(const std::string& name) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = true) const {
        return _root->GetComponentsInChildren<T>(includeInactive);
    }

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Random& GetRandom() { return _random; }
    // Platform input queued for the next input phase, and the screen size the UI lays out for.
    InputQueue& Input() { return _input; }
    // The mixer audio sources play through; none headless, where sources only keep their records.
    AudioMixer* Audio() const { return _audio; }
    void SetAudio(AudioMixer* mixer) { _audio = mixer; }
    // Whether particle systems move and emit their particles. Off where nothing draws them (headless): they
    // draw from their own random source, so skipping them changes nothing the game reads.
    bool SimulatesParticles() const { return _simulatesParticles; }
    void SetSimulatesParticles(bool simulate) { _simulatesParticles = simulate; }
    PhysicsWorld& Physics() { return *_physics; }
    // The trace survives reloads, so one game's lines read as one story.
    TraceLog& Trace() { return _trace; }
    // Writes one trace line stamped with the game's running clock, which runs on while the game is paused.
    void TraceLine(const std::string& text) const { _trace.Write(_time.UnscaledNow(), text); }
    unsigned long long ReloadCount() const { return _reloadCount; }
    // The wall clock the game reads for "now": the system clock unless the app sets another.
    const Clock& GetClock() const { return *_clock; }
    void SetClock(std::unique_ptr<Clock> clock);

    // Routines and timers; components call these through their own helpers.
    void StartRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    TimerHandle InvokeRepeating(Component& owner, std::function<void()> callback, float firstDelay, float period);
    void CancelInvoke(TimerHandle handle);
    std::size_t RunningRoutineCount() const;

    // Engine subsystems hook into the frame here: UI input after physics, animators after routines.
    Event<> OnInputPhase;
    Event<> OnAnimationPhase;

    // Called by objects when their tree or activation changes.
    void OnStructureChanged() { _orderDirty = true; }
    void RefreshLifecycle(GameObject& object);
    void RefreshLifecycle(Component& component);

private:
    struct RoutineEntry;
    struct TimerEntry;

    const std::vector<Component*>& OrderedComponents();
    // Puts the components of the trees attached since the order was made into the lists, each at its place in
    // hierarchy order, instead of collecting the whole tree again.
    void InsertAttached();
    static bool ComesBefore(const GameObject& object, const std::vector<const GameObject*>& chain,
                            const std::vector<std::size_t>& indices);
    // Takes the destroyed components out of the lists, which keep their order.
    void RemoveDestroyedFromOrder();
    // Puts a built tree last under parent, in this scene, without waking it.
    GameObject& Attach(std::unique_ptr<GameObject> tree, GameObject& parent);
    void RunStarts();
    // Calls back every started, enabled component of the list (those with one callback) in hierarchy order.
    template <class Call>
    void CallStarted(const std::vector<Component*>& list, const Call& call);
    void RunRoutinesAndTimers();
    void ResumeRoutine(RoutineEntry& entry);
    void FlushDestroys();
    void DestroyAll(const std::vector<Ref<GameObject>>& objects);
    // Every root object, or every one not marked to survive loads.
    void DestroyRoots(bool keepSurvivors);
    void DestroyNow(GameObject& object);
    void ReloadNow();
    static void CollectComponents(GameObject& object, std::vector<Component*>& out);
    static void CollectSubtree(GameObject& object, std::vector<GameObject*>& objects,
                               std::vector<Component*>& components);

    std::unique_ptr<GameObject> _root;
    std::unique_ptr<PhysicsWorld> _physics;
    Builder _builder;
    Time _time;
    Random _random;
    InputQueue _input;
    TraceLog _trace;
    std::unique_ptr<Clock> _clock;
    AudioMixer* _audio = nullptr;
    bool _loaded = false;
    bool _reloadPending = false;
    bool _quitRequested = false;
    bool _simulatesParticles = true;
    unsigned long long _reloadCount = 0;

    std::vector<Component*> _ordered;
    // The ordered components whose class overrides FixedUpdate, Update or LateUpdate.
    std::vector<Component*> _fixedUpdaters;
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    bool _orderDirty = true;
    // Trees attached (instantiated) since the lists were last brought up to date; they join at the next pass.
    std::vector<Ref<GameObject>> _attachedSinceOrder;
    bool _startsPending = false;  // some component was enabled and has not started
    std::vector<Ref<GameObject>> _pendingDestroys;

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<RoutineEntry*> _runningRoutines;
    std::vector<std::unique_ptr<TimerEntry>> _timers;
    unsigned long long _lastTimerId = 0;
};

}  // namespace Quillo::Engine
