/*
 * Finds a hole-panel template by a linear scan and hands out a pointer into the container's own
 * vector.
 */
#include "walls/constructor/details/WallInternalDetailsContainer.h"

namespace Quillo::Walls::Constructor::Details {

const WallInternalDetailTemplate* WallInternalDetailsContainer::Get(Forms::InternalForms form) const {
    // By reference, since the address of a loop copy would dangle once returned.
    for (const auto& detail : _internalDetails)
        if (detail.InternalForm() == form) return &detail;
    return nullptr;
}

}  // namespace Quillo::Walls::Constructor::Details
