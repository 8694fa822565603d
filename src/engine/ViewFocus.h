// What the renderer's fallback view looks at: an object and the parts whose middle it follows.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace Quillo::Engine {

class ViewFocus : public Component {
public:
    // The middle of the active parts at or below this object, or the object's own position without any.
    glm::vec3 Point() const;
};

// One part a focus follows (a figure's shard: the figure while whole, the wreck after a crash).
class ViewFocusPart : public Component {};

}  // namespace Quillo::Engine
