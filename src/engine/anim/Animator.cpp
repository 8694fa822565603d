/*
 * Plays a controller's layers as state machines and writes the sampled clip values onto the object
 * and its children. The scene's animation phase drives Advance; for each layer it moves the time,
 * fires the events passed, applies the pose and then takes at most one transition. _layers runs
 * parallel to the controller's layers and _parameters to its parameters, which the layers share,
 * so Restart rebuilds both together. Events and applied values can call back into the animator, so
 * indices and bindings are checked again after such calls.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/anim/IAnimationEventHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Quillo::Engine::Anim {

namespace {

// The name and tag getters return references, so their empty answer needs a string that outlives
// the call.
const std::string Empty;

}  // namespace

// Both caches go with the old controller: _bound is keyed by the addresses of its states, which
// mean nothing for the new one. Callbacks in _events stay registered. A null controller is allowed
// and leaves no layers or parameters.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _targets.clear();
    _bound.clear();
    Restart();
}

// Puts parameters and layers back to their defaults, each layer at time 0 and fresh, so that
// events at time 0 fire on the next advance. While the component is not awake only this data is
// set, and no object is touched.
void Animator::Restart() {
    _parameters.clear();
    _layers.clear();
    if (!_controller) return;
    for (const AnimatorParameter& p : _controller->parameters) _parameters.push_back(p.defaultValue);
    for (const AnimatorLayer& layer : _controller->layers) _layers.push_back({layer.defaultState, 0.0f, true});
    if (!IsAwake()) return;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const AnimatorLayer& layer = _controller->layers[i];
        if (!layer.states.empty()) Apply(layer.states[static_cast<std::size_t>(_layers[i].state)], 0.0f);
    }
}

// Enabling starts over from the default states, so parameter values set while the animator was
// disabled are lost if a controller is present. The token check prevents a second subscription,
// which would advance the animation twice a frame.
void Animator::OnEnable() {
    Restart();
    if (HasScene() && !_phaseToken)
        _phaseToken = GetScene().OnAnimationPhase.Subscribe([this] { Advance(GetScene().GetTime().DeltaTime()); });
}

// The subscribed callback holds a bare this pointer, so it must not stay in the scene's list after
// the animator is gone.
void Animator::OnDisable() {
    if (HasScene()) GetScene().OnAnimationPhase.Unsubscribe(&_phaseToken);
}

// The shared lookup behind the setters and getters. A missing controller, an unknown name or a
// parameter of another type gives a warning and no index; setters then change nothing, and getters
// return false or 0.
std::optional<int> Animator::Parameter(const std::string& name, ParameterType type) const {
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    if (!index || _controller->parameters[static_cast<std::size_t>(*index)].type != type) {
        Log::Warning("Animator on " + GetGameObject().Name() + ": no parameter " + name + " of that kind");
        return std::nullopt;
    }
    return index;
}

// All parameter types are kept as floats, a trigger as 1 while set. It stays set until a
// transition that tests it is taken, ResetTrigger clears it or the animator restarts, so it can
// wait over several frames.
void Animator::SetTrigger(const std::string& name) {
    if (const auto i = Parameter(name, ParameterType::Trigger)) _parameters[static_cast<std::size_t>(*i)] = 1.0f;
}

void Animator::ResetTrigger(const std::string& name) {
    if (const auto i = Parameter(name, ParameterType::Trigger)) _parameters[static_cast<std::size_t>(*i)] = 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (const auto i = Parameter(name, ParameterType::Bool))
        _parameters[static_cast<std::size_t>(*i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    const auto i = Parameter(name, ParameterType::Bool);
    return i && _parameters[static_cast<std::size_t>(*i)] != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (const auto i = Parameter(name, ParameterType::Float)) _parameters[static_cast<std::size_t>(*i)] = value;
}

float Animator::GetFloat(const std::string& name) const {
    const auto i = Parameter(name, ParameterType::Float);
    return i ? _parameters[static_cast<std::size_t>(*i)] : 0.0f;
}

// The reference points into the controller, so it is good only while that controller lives; copy
// the name to keep it across a SetController. An index out of range or a layer without states
// gives the empty string.
const std::string& Animator::CurrentStateName(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return Empty;
    const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    return states.empty() ? Empty
                          : states[static_cast<std::size_t>(_layers[static_cast<std::size_t>(layer)].state)].name;
}

const std::string& Animator::CurrentStateTag(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return Empty;
    const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    return states.empty() ? Empty
                          : states[static_cast<std::size_t>(_layers[static_cast<std::size_t>(layer)].state)].tag;
}

// Seconds in the state, already scaled by the animator's and the state's speed. They keep growing
// past the state's length, whether it loops or not.
float Animator::StateTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return 0.0f;
    return _layers[static_cast<std::size_t>(layer)].time;
}

// Not limited to 1: a time of 1.25 in a state of length 0.5 gives 2.5. A state without length
// counts as finished and gives 1, the same rule AdvanceLayer uses for exit times.
float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return 0.0f;
    const auto& l = _layers[static_cast<std::size_t>(layer)];
    const auto& states = _controller->layers[static_cast<std::size_t>(layer)].states;
    if (states.empty()) return 0.0f;
    const float length = states[static_cast<std::size_t>(l.state)].length;
    return length > 0.0f ? l.time / length : 1.0f;
}

// Reads the controller rather than the running layers, so the state need not be playing. The
// length is the stored one, before any speed: a state of length 2 at speed 2 still answers 2,
// though it plays in 1 second.
std::optional<float> Animator::StateLength(const std::string& name, int layer) const {
    if (!_controller || layer < 0 || static_cast<std::size_t>(layer) >= _controller->layers.size()) return std::nullopt;
    const AnimatorLayer& l = _controller->layers[static_cast<std::size_t>(layer)];
    const auto state = l.FindState(name);
    if (!state) return std::nullopt;
    return l.states[static_cast<std::size_t>(*state)].length;
}

// Registering an operation again replaces its callback. In Fire a registered callback takes
// precedence, and the event handlers on the object are then not asked.
void Animator::RegisterEvent(const std::string& operation, std::function<void()> callback) {
    _events[operation] = std::move(callback);
}

void Animator::UnregisterEvent(const std::string& operation) { _events.erase(operation); }

void Animator::Advance(float seconds) {
    // Paused time stands everything still, triggers included.
    if (!_controller || seconds <= 0.0f) return;
    // An event may swap the controller; keep the one being played alive until the update ends.
    const std::shared_ptr<const AnimatorController> playing = _controller;
    // The size is read again on each pass because an event in one layer can restart the animator
    // or swap in a controller with fewer layers.
    for (std::size_t i = 0; i < _layers.size(); ++i) AdvanceLayer(i, seconds * _speed);
}

void Animator::AdvanceLayer(std::size_t layerIndex, float seconds) {
    const AnimatorLayer& layer = _controller->layers[layerIndex];
    if (layer.states.empty()) return;
    // This reference is good only until Fire: an event that restarts the animator clears _layers.
    // What is needed later is copied into locals first.
    LayerState& current = _layers[layerIndex];
    const AnimatorState& state = layer.states[static_cast<std::size_t>(current.state)];
    const float previous = current.time;
    const bool fresh = current.fresh;
    current.fresh = false;
    current.time = previous + seconds * state.speed;
    const float length = std::max(state.length, 0.0f);
    // The stored time runs on, but a state that does not loop is played no further than its end.
    // With length 1, a step from 0.9 to 1.1 plays to 1 and fires an event at 1; the next step
    // starts from 1.1 and cannot fire it again.
    const float played = state.loop || length <= 0.0f ? current.time : std::min(current.time, length);
    Fire(state, previous, played, fresh);
    // The events may have switched this object off or swapped the controller.
    if (_layers.size() <= layerIndex || _controller->layers.size() <= layerIndex ||
        &_controller->layers[layerIndex] != &layer)
        return;
    // An event may also have restarted this layer into another state; the old state's pose must
    // not be written over the new one.
    if (&layer.states[static_cast<std::size_t>(_layers[layerIndex].state)] != &state) return;
    Apply(state, played);

    const LayerState now = _layers[layerIndex];
    const float normalized = length > 0.0f ? now.time / length : 1.0f;
    // Tries one transition and enters its target if it may be taken. Any-state transitions come
    // first, then the state's own, each in list order, and the first taken ends the layer's
    // update, so a chain of states takes at least one frame per step.
    auto take = [&](const AnimatorTransition& transition, bool fromAnyState) {
        // Without this, an any-state transition whose conditions go on holding would restart its
        // own target each frame. A state's own transition may still lead back to itself.
        if (fromAnyState && transition.to == now.state) return false;
        // Exit time is a fraction of the length: 0.75 in a state of length 2 waits until 1.5
        // seconds. Values above 1 wait for later laps, and the small tolerance absorbs rounding.
        if (transition.exitTime && normalized + 1e-6f < *transition.exitTime) return false;
        if (!ConditionsHold(transition)) return false;
        // Triggers are consumed only once the transition is certain, so a failed condition or an
        // early exit time leaves them set. Layers run in index order on shared parameters, so a
        // lower layer can use up a trigger before a higher one sees it.
        ConsumeTriggers(transition);
        Enter(layerIndex, transition.to);
        return true;
    };
    for (const AnimatorTransition& transition : layer.anyStateTransitions)
        if (take(transition, true)) return;
    for (const AnimatorTransition& transition : state.transitions)
        if (take(transition, false)) return;
}

// All conditions must hold, and a transition without any holds at once. Greater and Less are
// strict: a value equal to the threshold fails both.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const TransitionCondition& c : transition.conditions) {
        const float value = _parameters[static_cast<std::size_t>(c.parameter)];
        switch (c.mode) {
            case TransitionCondition::Mode::If:
                if (value == 0.0f) return false;
                break;
            case TransitionCondition::Mode::IfNot:
                if (value != 0.0f) return false;
                break;
            case TransitionCondition::Mode::Greater:
                if (!(value > c.threshold)) return false;
                break;
            case TransitionCondition::Mode::Less:
                if (!(value < c.threshold)) return false;
                break;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const TransitionCondition& c : transition.conditions)
        if (_controller->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
            _parameters[static_cast<std::size_t>(c.parameter)] = 0.0f;
}

// The new state starts at time 0, without the time left over from the old one. Its first pose is
// applied at once, so the old pose does not stay for another frame; its events at time 0 wait for
// the next advance.
void Animator::Enter(std::size_t layerIndex, int state) {
    _layers[layerIndex] = {state, 0.0f, true};
    Apply(_controller->layers[layerIndex].states[static_cast<std::size_t>(state)], 0.0f);
}

// Fires the events later than from and no later than to, so one that falls on a frame boundary
// fires once. includeFrom adds those exactly at from, which a newly entered state needs for events
// at time 0.
void Animator::Fire(const AnimatorState& state, float from, float to, bool includeFrom) {
    if (state.clip.events.empty()) return;
    const float length = state.length;
    // A looping state fires its events once per lap passed; a frame may pass several laps.
    std::vector<std::string> due;
    // For length 1, going from 0.9 to 2.1 visits laps 0 to 2: an event at 0.5 fires for 1.5 only,
    // and one at 0 fires for 1 and for 2.
    if (state.loop && length > 0.0f) {
        const auto firstLap = static_cast<long>(std::floor(from / length));
        const auto lastLap = static_cast<long>(std::floor(to / length));
        for (long lap = firstLap; lap <= lastLap; ++lap) {
            const float base = static_cast<float>(lap) * length;
            for (const AnimationEvent& e : state.clip.events) {
                const float at = base + e.time;
                if ((at > from || (includeFrom && at == from)) && at <= to) due.push_back(e.operation);
            }
        }
    } else {
        for (const AnimationEvent& e : state.clip.events)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(e.operation);
    }
    // The names were collected first, so callbacks run after the walk over the clip is done. They
    // run in lap order, then in the clip's order.
    for (const std::string& operation : due) {
        const auto it = _events.find(operation);
        if (it != _events.end()) {
            // Called through a copy, because a callback may unregister or replace itself and so
            // destroy the stored function while it runs.
            const auto callback = it->second;
            callback();
            continue;
        }
        bool handled = false;
        // Handlers are gathered as references before any is called, since answering an event may
        // add or remove components. Each is checked again just before its turn.
        std::vector<Ref<Component>> handlers;
        for (const auto& component : GetGameObject().Components())
            if (dynamic_cast<IAnimationEventHandler*>(component.get())) handlers.emplace_back(component.get());
        for (const Ref<Component>& handler : handlers)
            if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
                handled = dynamic_cast<IAnimationEventHandler*>(component)->OnAnimationEvent(operation) || handled;
        if (!handled)
            Log::Warning("Animator on " + GetGameObject().Name() + ": no operation " + operation +
                         " registered; register it with RegisterEvent or answer it in an IAnimationEventHandler");
    }
}

// Goes down the path by child names, taking the first child that matches at each level: "Body/Arm"
// looks for Body here, then Arm below it. A found object is reused while its reference holds, even
// if renamed since. A failed search is repeated on the next call, so a child added later is still
// found.
GameObject* Animator::Resolve(const std::string& path) {
    if (path.empty()) return &GetGameObject();
    if (auto it = _targets.find(path); it != _targets.end())
        if (GameObject* object = it->second.Get()) return object;
    GameObject* object = &GetGameObject();
    std::size_t start = 0;
    while (object && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        GameObject* next = nullptr;
        for (const auto& child : object->Children())
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        object = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    _targets[path] = object;
    return object;
}

// Finds the state's bindings by its address, or adds empty ones, one per track. Adding can move
// the whole vector, so a reference returned earlier must not be kept.
Animator::BoundState& Animator::Bind(const AnimatorState& state) {
    for (BoundState& bound : _bound)
        if (bound.state == &state) return bound;
    _bound.push_back({&state, std::vector<BoundTrack>(state.clip.tracks.size())});
    return _bound.back();
}

// The cast needs no check because a track has one property and so asks for the same T each time. A
// missing component is looked for again on each call.
template <class T>
T* Animator::Part(BoundTrack& track, GameObject& target) {
    if (Component* part = track.part.Get()) return static_cast<T*>(part);
    T* found = target.GetComponent<T>();
    track.part = found;
    return found;
}

void Animator::Apply(const AnimatorState& state, float time) {
    // Tracks are bound by index: the state's tracks never change while the controller is held. What a track sets
    // may call back into this animator (switching objects on), so the binding is looked up again for each track,
    // and a track whose binding went (a new controller) is resolved as if unbound.
    const auto index = static_cast<std::size_t>(&Bind(state) - _bound.data());
    BoundTrack unbound;
    for (std::size_t i = 0; i < state.clip.tracks.size(); ++i) {
        const AnimationTrack& track = state.clip.tracks[i];
        const bool bound = index < _bound.size() && _bound[index].state == &state;
        BoundTrack& binding = bound ? _bound[index].tracks[i] : (unbound = {});
        GameObject* target = binding.object.Get();
        // The object is looked up on first use or once its reference is empty. The cached
        // component belonged to the old object, so it is dropped too.
        if (!target) {
            target = Resolve(track.path);
            binding.object = target;
            binding.part = nullptr;
        }
        if (!target || track.keys.empty()) continue;
        const glm::vec4 v = track.Sample(time);
        Transform& transform = target->GetTransform();
        switch (track.property) {
            case TrackProperty::LocalPosition: transform.SetLocalPosition(glm::vec3(v)); break;
            case TrackProperty::LocalRotation: transform.SetLocalRotation(glm::quat(glm::radians(glm::vec3(v)))); break;
            case TrackProperty::LocalScale: transform.SetLocalScale(glm::vec3(v)); break;
            case TrackProperty::GraphicColor:
                if (auto* graphic = Part<Ui::Graphic>(binding, *target)) graphic->SetColor(v);
                break;
            case TrackProperty::GraphicAlpha:
                if (auto* graphic = Part<Ui::Graphic>(binding, *target)) graphic->SetAlpha(v.x);
                break;
            case TrackProperty::GroupAlpha:
                if (auto* group = Part<Ui::CanvasGroup>(binding, *target)) group->SetAlpha(v.x);
                break;
            case TrackProperty::MaterialFloat:
                if (auto* renderer = Part<MeshRenderer>(binding, *target))
                    renderer->GetMaterial().SetFloat(track.parameter, v.x);
                break;
            case TrackProperty::MaterialColor:
                if (auto* renderer = Part<MeshRenderer>(binding, *target))
                    renderer->GetMaterial().SetColor(track.parameter, v);
                break;
            case TrackProperty::Active:
                // The animator's own object is never switched off by its own clip.
                if (target != &GetGameObject()) target->SetActive(v.x >= 0.5f);
                break;
        }
    }
}

}  // namespace Quillo::Engine::Anim
