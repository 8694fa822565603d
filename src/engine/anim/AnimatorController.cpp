/*
 * Finds states and parameters by a linear search over their names and returns the index that
 * transitions and conditions store; among equal names the first wins.
 */
#include "engine/anim/AnimatorController.h"

namespace Quillo::Engine::Anim {

std::optional<int> AnimatorLayer::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> AnimatorController::FindParameter(const std::string& parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace Quillo::Engine::Anim
