// The layout of each form's figure as a set of boxes: the shard colliders and what the renderer draws.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "forms/InternalForms.h"

namespace Quillo::Figures {

// One piece: its centre and full size in figure space (the figure fits in a cube of about 1.6 units).
struct ShardBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

class FigureShapes {
public:
    // The pieces of the form's figure, in shard order; empty for forms that are never a figure
    // (None, SwitchSphere) and for values outside the enumeration.
    static std::span<const ShardBox> Get(Forms::InternalForms form);
    // Whether the player's figure can take this form.
    static bool IsPlayable(Forms::InternalForms form);
};

}  // namespace Quillo::Figures
