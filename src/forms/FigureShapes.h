// The layout of each form's figure as a set of boxes: the shard colliders the templates make and the pieces the
// renderer cuts the form's mesh into.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "forms/InternalForms.h"

namespace Quillo::Forms {

// One piece: its centre and full size in figure space (the figure fits in a cube of about 1.6 units).
struct ShardBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

class FigureShapes {
public:
    // The pieces of the form's figure, in shard order; empty for forms that are never a figure
    // (None, SwitchSphere) and for values outside the enumeration.
    static std::span<const ShardBox> Get(InternalForms form);
    // Whether the player's figure can take this form.
    static bool IsPlayable(InternalForms form);
};

}  // namespace Quillo::Forms
