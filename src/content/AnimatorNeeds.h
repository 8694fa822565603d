// What the game's code asks of each animation controller it plays: the parameters it sets and the states, tags and
// events it waits for. A controller that cannot give one of them would load and then stall the game, so the
// loader refuses it at start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace Quillo::Content {

class ContentFile;

struct ControllerNeeds {
    struct Parameter {
        std::string name;
        Engine::Anim::ParameterType type = Engine::Anim::ParameterType::Trigger;
    };

    std::string controller;  // also the file's name in content/animations
    // The parameters the code sets: the only ones that ever change while the game runs.
    std::vector<Parameter> parameters;
    std::string restState;  // the default state must have this name; empty: any name
    std::string restTag;    // the default state must carry this tag; empty: any tag
    // States the code waits for: each must be reachable from the default state.
    std::vector<std::string> states;
    // States the code waits out: from each, a state that is neither one of them nor the rest state is reachable.
    std::vector<std::string> passedStates;
    // Tags the code waits for: a state carrying each must be reachable.
    std::vector<std::string> tags;
    // The code only acts at rest: from every reachable state a state with the rest tag is reachable again.
    bool returnsToRest = false;
    // Events the code answers: each must be called by a reachable state that plays up to the event's time.
    std::vector<std::string> events;
};

// Every controller the game plays, with what its code asks of it. Each must be shipped.
std::vector<ControllerNeeds> GameAnimatorNeeds();

// Throws the ContentError, naming file and entry, for the first need the controller does not meet. Only the first
// layer is checked: it is the one the code reads.
void CheckAnimatorNeeds(const ControllerNeeds& needs, const Engine::Anim::AnimatorController& controller,
                        const std::string& file);

}  // namespace Quillo::Content
