/*
 * Holds what the game asks of its animation controllers and checks a controller against it.
 * CheckAnimatorNeeds works in a fixed order: parameters first, then the default state, then one
 * reachability pass from that state whose result the state, tag and event checks share. LayerWalk
 * is the model beneath them: it follows the first layer's transitions, with parameters the code
 * sets left free and the others fixed at their defaults. The first unmet need ends the run with a
 * ContentError that names the file and the entry concerned, so later needs go unreported until it
 * is met.
 */
#include "content/AnimatorNeeds.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "cameras/TrackingCameraPositions.h"
#include "cameras/TrackingCameraStateTags.h"
#include "cameras/extensions/EnumExtensions.h"
#include "content/ContentError.h"
#include "session/StartSessionAnimatorNames.h"
#include "ui/dailymissions/CompleteDailyMissionAnimatorNames.h"
#include "ui/gameplay/GameplayAnimatorNames.h"
#include "ui/switchform/SwitchFormAnimatorNames.h"

namespace Quillo::Content {

using namespace Engine::Anim;

namespace {

// An event this close after the moment its state is left still fires in that frame.
constexpr float EventTolerance = 1e-4f;

// Gives the word used in error messages. The switch has no default, so a compiler can warn when a
// new type is missing here; the last return covers a value outside the cases.
const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Bool: return "bool";
        case ParameterType::Float: return "float";
    }
    return "parameter";
}

// The index is zero-based, as in the file's array: 2 gives "layers[0].states[2]", to which callers
// append the member at fault.
std::string StatePath(std::size_t index) { return "layers[0].states[" + std::to_string(index) + "]"; }

// A field left unset asks for nothing: its check loops over an empty list or skips an empty name.
// A block therefore lists only what the code playing that controller relies on.
std::vector<ControllerNeeds> MakeGameNeeds() {
    namespace StartSessionController = Session::StartSessionAnimatorNames;
    std::vector<ControllerNeeds> all;

    ControllerNeeds mainCamera;
    mainCamera.controller = "MainCamera";
    mainCamera.parameters = {{StartSessionController::AnimationTriggerName, ParameterType::Trigger}};
    mainCamera.restState = StartSessionController::RestingStateName;
    mainCamera.states = {StartSessionController::AnimationName};
    // Listed here as well as in states, the animation must be both reachable and left again. Going
    // back to the resting state alone is not enough: some third state has to lie beyond it.
    mainCamera.passedStates = {StartSessionController::AnimationName};
    all.push_back(std::move(mainCamera));

    ControllerNeeds tracking;
    tracking.controller = "TrackingCamera";
    // The cast relies on the enum values running from 0 without gaps, one for each entry of
    // TrackingCameraPositionNames.
    for (std::size_t i = 0; i < Cameras::TrackingCameraPositionNames.size(); ++i)
        tracking.parameters.push_back(
            {Extensions::EnumExtensions::GetExplanation(static_cast<Cameras::TrackingCameraPositions>(i)),
             ParameterType::Trigger});
    // The way back must be listed like the positions: an unlisted trigger stays at its default
    // during the walk, and a return that hangs on it could not be taken.
    tracking.parameters.push_back(
        {std::string(Cameras::TrackingCameraAnimationsTriggers::ReturnToDefault), ParameterType::Trigger});
    tracking.restTag = Cameras::TrackingCameraStateTags::DefaultStateTag;
    tracking.tags = {Cameras::TrackingCameraStateTags::FromStateTag};
    // Works together with restTag, which names the states that count as being back at rest.
    tracking.returnsToRest = true;
    all.push_back(std::move(tracking));

    ControllerNeeds choicePanel;
    choicePanel.controller = "SwitchFormPanel";
    choicePanel.parameters = {{UI::SwitchForm::SwitchFormAnimatorNames::ShowBoolName, ParameterType::Bool}};
    choicePanel.events = {UI::SwitchForm::SwitchFormAnimatorNames::StartTimerEventName};
    all.push_back(std::move(choicePanel));

    ControllerNeeds levelBar;
    levelBar.controller = "PointsWithBar";
    levelBar.parameters = {{UI::Gameplay::GameplayAnimatorNames::NewLevelTrigger, ParameterType::Trigger}};
    all.push_back(std::move(levelBar));

    ControllerNeeds formButton;
    formButton.controller = "FormButton";
    formButton.parameters = {{UI::Gameplay::GameplayAnimatorNames::FadeTrigger, ParameterType::Trigger},
                             {UI::Gameplay::GameplayAnimatorNames::IdleTrigger, ParameterType::Trigger}};
    all.push_back(std::move(formButton));

    ControllerNeeds missionPopup;
    missionPopup.controller = "CompleteDailyMission";
    missionPopup.parameters = {
        {UI::DailyMissions::CompleteDailyMissionAnimatorNames::AppearanceTrigger, ParameterType::Trigger}};
    missionPopup.states = {UI::DailyMissions::CompleteDailyMissionAnimatorNames::AppearanceState};
    all.push_back(std::move(missionPopup));
    return all;
}

// Walks the first layer's transitions as the game can take them: a parameter the code sets may take any value,
// every other one keeps its default; an exit time is never reached in a state that does not play.
class LayerWalk {
public:
    // Keeps references only, so needs and controller must outlive the walk. The controller must
    // have a layer, since front() on an empty list is undefined.
    LayerWalk(const ControllerNeeds& needs, const AnimatorController& controller)
        : _needs(needs), _controller(controller), _layer(controller.layers.front()) {}

    const AnimatorLayer& Layer() const { return _layer; }

    // Which states can be reached from start, start included.
    std::vector<bool> ReachableFrom(std::size_t start) const {
        // Breadth-first search. A state is marked when it is queued, not when it is taken out, so
        // it enters the queue at most once and loops such as 0 to 1 to 0 come to an end.
        std::vector<bool> reached(_layer.states.size(), false);
        std::deque<std::size_t> open{start};
        reached[start] = true;
        while (!open.empty()) {
            const std::size_t at = open.front();
            open.pop_front();
            const AnimatorState& state = _layer.states[at];
            const auto follow = [&](const AnimatorTransition& transition) {
                // The target must be a valid state index; a negative one would turn into a huge
                // number here.
                const auto to = static_cast<std::size_t>(transition.to);
                if (reached[to] || !CanTake(transition, state)) return;
                reached[to] = true;
                open.push_back(to);
            };
            // Any-state transitions are tried again from each state taken out, because an exit
            // time can rule one out for a state that stands still yet allow it from one that
            // plays.
            for (const auto& transition : _layer.anyStateTransitions) follow(transition);
            for (const auto& transition : state.transitions) follow(transition);
        }
        return reached;
    }

    // Whether the state plays up to time before a transition that needs nothing but time takes it away.
    static bool PlaysTo(const AnimatorState& state, float time) {
        // A state that does not move forward can only give an event at time 0. The negated
        // comparison also treats a NaN speed as standing still.
        if (time > 0.0f && !(state.speed > 0.0f)) return false;
        // The exit time is a fraction of the state's length. With length 2 and exit time 0.5 the
        // state is left at 1.0: an event at 1.0 still fires, one at 1.2 does not. Transitions with
        // conditions are ignored, as they need not be taken when their exit time comes.
        return std::none_of(state.transitions.begin(), state.transitions.end(), [&](const AnimatorTransition& t) {
            return t.conditions.empty() && t.exitTime && *t.exitTime * state.length + EventTolerance < time;
        });
    }

private:
    // Matches by name alone; CheckParameters has compared the types before the walk begins.
    bool Driven(const std::string& name) const {
        return std::any_of(_needs.parameters.begin(), _needs.parameters.end(),
                           [&](const ControllerNeeds::Parameter& p) { return p.name == name; });
    }

    bool CanHold(const TransitionCondition& condition) const {
        const AnimatorParameter& parameter = _controller.parameters[static_cast<std::size_t>(condition.parameter)];
        // A parameter the code sets satisfies a condition of any mode, so If and IfNot on the same
        // bool both count as possible.
        if (Driven(parameter.name)) return true;
        // Bools and triggers are judged through the same float, where 0 means off. With a default
        // of 0, If fails and IfNot holds; against a threshold of 0.5, Greater fails and Less
        // holds. Both comparisons are strict, so a default equal to the threshold meets neither.
        const float value = parameter.defaultValue;
        switch (condition.mode) {
            case TransitionCondition::Mode::If: return value != 0.0f;
            case TransitionCondition::Mode::IfNot: return value == 0.0f;
            case TransitionCondition::Mode::Greater: return value > condition.threshold;
            case TransitionCondition::Mode::Less: return value < condition.threshold;
        }
        // Reached only for a mode outside the four cases; such a condition counts as impossible.
        return false;
    }

    bool CanTake(const AnimatorTransition& transition, const AnimatorState& from) const {
        if (transition.exitTime && !(from.speed > 0.0f)) return false;
        // All conditions must be possible, each judged by itself. An empty list passes, so a
        // transition without conditions is open once the exit time test is met.
        return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                           [&](const TransitionCondition& c) { return CanHold(c); });
    }

    const ControllerNeeds& _needs;
    const AnimatorController& _controller;
    const AnimatorLayer& _layer;
};

// Parameters the controller has beyond the needs are accepted; in the walk they simply keep their
// defaults.
void CheckParameters(const ControllerNeeds& needs, const AnimatorController& controller, const std::string& file) {
    for (const auto& need : needs.parameters) {
        const auto index = controller.FindParameter(need.name);
        if (!index)
            throw ContentError(
                file, "parameters",
                std::string("needs the ") + TypeName(need.type) + " \"" + need.name + "\", which the game sets");
        const auto& parameter = controller.parameters[static_cast<std::size_t>(*index)];
        if (parameter.type != need.type)
            throw ContentError(file, "parameters[" + std::to_string(*index) + "].type",
                               "\"" + need.name + "\" must be a " + TypeName(need.type) + ", as the game sets it");
    }
}

// The default state's index must be valid, as it is used without a bounds check. A wrong name is
// reported against defaultState, a wrong tag against the state itself.
void CheckRest(const ControllerNeeds& needs, const AnimatorLayer& layer, const std::string& file) {
    const auto rest = static_cast<std::size_t>(layer.defaultState);
    const AnimatorState& state = layer.states[rest];
    if (!needs.restState.empty() && state.name != needs.restState)
        throw ContentError(
            file, "layers[0].defaultState",
            "must be \"" + needs.restState + "\", the state the game waits in (is \"" + state.name + "\")");
    if (!needs.restTag.empty() && state.tag != needs.restTag)
        throw ContentError(file, StatePath(rest) + ".tag",
                           "the default state must carry the tag \"" + needs.restTag + "\", which the game waits for");
}

void CheckStates(const ControllerNeeds& needs, const LayerWalk& walk, const std::vector<bool>& reachable,
                 const std::string& file) {
    const AnimatorLayer& layer = walk.Layer();
    for (const auto& name : needs.states) {
        const auto index = layer.FindState(name);
        if (!index)
            throw ContentError(file, "layers[0].states", "needs the state \"" + name + "\", which the game waits for");
        if (!reachable[static_cast<std::size_t>(*index)])
            throw ContentError(file, "layers[0].transitions",
                               "no transition the game can take leads from the default state to \"" + name + "\"");
    }
    // Tells the states that do not count as having moved on: the default state and those being
    // waited out.
    const auto passed = [&](std::size_t i) {
        return static_cast<int>(i) == layer.defaultState ||
               std::find(needs.passedStates.begin(), needs.passedStates.end(), layer.states[i].name) !=
                   needs.passedStates.end();
    };
    for (const auto& name : needs.passedStates) {
        const auto index = layer.FindState(name);
        if (!index)
            throw ContentError(file, "layers[0].states", "needs the state \"" + name + "\", which the game waits out");
        // Needs a walk of its own, since being reachable from the default state says nothing about
        // what follows. The result includes the starting state, which passed() filters out. With
        // default state 0, waited-out state 1 and another state 2, reaching only 0 and 1 fails,
        // while reaching 2 succeeds.
        const auto onward = walk.ReachableFrom(static_cast<std::size_t>(*index));
        bool leads = false;
        for (std::size_t i = 0; i < onward.size(); ++i) leads = leads || (onward[i] && !passed(i));
        if (!leads)
            throw ContentError(
                file, "layers[0].transitions",
                "no transition the game can take leads on from \"" + name + "\"; the game waits for it to end");
    }
}

void CheckTags(const ControllerNeeds& needs, const LayerWalk& walk, const std::vector<bool>& reachable,
               const std::string& file) {
    const AnimatorLayer& layer = walk.Layer();
    for (const auto& tag : needs.tags) {
        // Two flags keep two failures apart: no state carries the tag, or some do but none can be
        // reached. One reachable carrier is enough.
        bool authored = false;
        bool reached = false;
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].tag != tag) continue;
            authored = true;
            reached = reached || reachable[i];
        }
        if (!authored)
            throw ContentError(file, "layers[0].states",
                               "needs a state tagged \"" + tag + "\", which the game waits for");
        if (!reached)
            throw ContentError(
                file, "layers[0].transitions",
                "no transition the game can take leads from the default state to a state tagged \"" + tag + "\"");
    }
    if (!needs.returnsToRest) return;
    // Unreachable states are skipped, as the game cannot get stuck in them. Each remaining state
    // gets its own walk; one that carries the rest tag passes at once because a walk includes its
    // start. Any state with that tag will do, not just the default one.
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (!reachable[i]) continue;
        const auto onward = walk.ReachableFrom(i);
        bool back = false;
        for (std::size_t j = 0; j < onward.size(); ++j)
            back = back || (onward[j] && layer.states[j].tag == needs.restTag);
        if (!back)
            throw ContentError(file, "layers[0].transitions",
                               "no transition the game can take leads from \"" + layer.states[i].name +
                                   "\" back to a state tagged \"" + needs.restTag + "\"");
    }
}

void CheckEvents(const ControllerNeeds& needs, const LayerWalk& walk, const std::vector<bool>& reachable,
                 const std::string& file) {
    const AnimatorLayer& layer = walk.Layer();
    for (const auto& name : needs.events) {
        // Remembers the first state that calls the event, so that a failure can point at an entry
        // even when several states call it.
        std::optional<std::size_t> firstCaller;
        bool fires = false;
        for (std::size_t i = 0; i < layer.states.size() && !fires; ++i) {
            for (const auto& event : layer.states[i].clip.events) {
                if (event.operation != name) continue;
                if (!firstCaller) firstCaller = i;
                // Reachability and timing must hold for the same state: a reachable state left too
                // early and an unreachable one that plays long enough do not add up to a call.
                fires = fires || (reachable[i] && LayerWalk::PlaysTo(layer.states[i], event.time));
            }
        }
        if (!firstCaller)
            throw ContentError(file, "layers[0].states",
                               "needs a state that calls the event \"" + name + "\", which the game answers");
        if (!fires)
            throw ContentError(file, StatePath(*firstCaller) + ".events",
                               "the event \"" + name +
                                   "\" is never called: its state cannot be reached from the default state or is "
                                   "left before the event's time");
    }
}

}  // namespace

// Builds a fresh list on each call, which the caller owns.
std::vector<ControllerNeeds> GameAnimatorNeeds() { return MakeGameNeeds(); }

void CheckAnimatorNeeds(const ControllerNeeds& needs, const AnimatorController& controller, const std::string& file) {
    CheckParameters(needs, controller, file);
    // Must come before the walk is built, because LayerWalk takes the first layer without testing
    // for one.
    if (controller.layers.empty()) throw ContentError(file, "layers", "must hold at least one layer");
    const LayerWalk walk(needs, controller);
    CheckRest(needs, walk.Layer(), file);
    const auto reachable = walk.ReachableFrom(static_cast<std::size_t>(walk.Layer().defaultState));
    CheckStates(needs, walk, reachable, file);
    CheckTags(needs, walk, reachable, file);
    CheckEvents(needs, walk, reachable, file);
}

}  // namespace Quillo::Content
