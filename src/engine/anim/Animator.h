// Plays an animation controller on its object: parameters, the current state of each layer, clip tracks and
// events, advanced with scaled time in the scene's animation phase.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/anim/AnimatorController.h"

namespace Quillo::Engine::Anim {

// State changes happen only inside the animator's own update, so code that sets a trigger reads the old state
// until the next animation phase has run. Showing the object again starts it over from its default state with
// its parameters at their defaults.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names write a warning to the log and change nothing.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;

    // The state playing on a layer (the game reads layer 0); empty text without a controller.
    const std::string& CurrentStateName(int layer = 0) const;
    const std::string& CurrentStateTag(int layer = 0) const;
    bool IsInState(const std::string& name, int layer = 0) const { return CurrentStateName(layer) == name; }
    // Seconds played in the current state, and the share of its length (past 1 for a looping state).
    float StateTime(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;

    // The authored length in seconds of a state of a layer, or none without such a state.
    std::optional<float> StateLength(const std::string& name, int layer = 0) const;

    // Names the operation a clip event calls; a component registers its own when it is created. An event with
    // no registered operation goes to the IAnimationEventHandler components of the animator's object.
    void RegisterEvent(const std::string& operation, std::function<void()> callback);
    void UnregisterEvent(const std::string& operation);

    // How many times faster than authored every state plays (1: as authored), e.g. quicker camera moves for a
    // player who asks for less motion. Zero or less, or not a number, reads as 1.
    void SetSpeed(float speed) { _speed = speed > 0.0f ? speed : 1.0f; }
    float Speed() const { return _speed; }

    // Advances by scaled seconds (times the speed): plays the clip, fires the events passed, then takes at most one transition per
    // layer. Called by the scene's animation phase; tests may call it directly.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Each applied state's tracks with the object and the component they write, found on the state's first
    // application rather than by name on every frame; found again once the object or component is gone.
    struct BoundTrack {
        Ref<GameObject> object;
        Ref<Component> part;
    };
    struct BoundState {
        const AnimatorState* state = nullptr;
        std::vector<BoundTrack> tracks;
    };
    struct LayerState {
        int state = 0;
        float time = 0.0f;
        bool fresh = true;  // nothing played yet in this state: events at time 0 are still due
    };

    void Restart();
    void AdvanceLayer(std::size_t layerIndex, float seconds);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void Enter(std::size_t layerIndex, int state);
    void Apply(const AnimatorState& state, float time);
    void Fire(const AnimatorState& state, float from, float to, bool includeFrom);
    GameObject* Resolve(const std::string& path);
    BoundState& Bind(const AnimatorState& state);
    template <class T>
    static T* Part(BoundTrack& track, GameObject& target);
    std::optional<int> Parameter(const std::string& name, ParameterType type) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _parameters;
    std::vector<LayerState> _layers;
    std::map<std::string, std::function<void()>> _events;
    std::map<std::string, Ref<GameObject>> _targets;
    std::vector<BoundState> _bound;
    EventToken _phaseToken;
    float _speed = 1.0f;
};

}  // namespace Quillo::Engine::Anim
