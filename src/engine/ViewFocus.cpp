/*
 * Averages the parts' world positions with equal weight, so the middle leans towards where more
 * parts are; the empty case returns before the division.
 */
#include "engine/ViewFocus.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Quillo::Engine {

glm::vec3 ViewFocus::Point() const {
    const auto parts = GetGameObject().GetComponentsInChildren<ViewFocusPart>();
    if (parts.empty()) return GetTransform().Position();
    glm::vec3 sum(0.0f);
    for (const auto* part : parts) sum += part->GetTransform().Position();
    return sum / static_cast<float>(parts.size());
}

}  // namespace Quillo::Engine
