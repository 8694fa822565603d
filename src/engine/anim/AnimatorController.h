// An animation controller as authored: parameters, and layers of states joined by transitions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Quillo::Engine::Anim {

enum class ParameterType { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    float defaultValue = 0.0f;  // a bool is 0 or 1
};

struct TransitionCondition {
    enum class Mode { If, IfNot, Greater, Less };
    int parameter = 0;  // index into the controller's parameters
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int to = 0;  // state index in the layer
    std::vector<TransitionCondition> conditions;
    // Taken only once the state has played this share of its length (1: at its end); none: at any time.
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;
    AnimationClip clip;
    std::vector<AnimatorTransition> transitions;  // tried in order
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    // Tried before the current state's own; never back into the state that is playing.
    std::vector<AnimatorTransition> anyStateTransitions;

    // The index of a state by name, or none.
    std::optional<int> FindState(const std::string& stateName) const;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    std::optional<int> FindParameter(const std::string& parameterName) const;
};

}  // namespace Quillo::Engine::Anim
