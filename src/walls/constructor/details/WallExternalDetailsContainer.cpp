/*
 * Finds a frame template by a linear scan and hands out a pointer into the container's own vector.
 */
#include "walls/constructor/details/WallExternalDetailsContainer.h"

namespace Quillo::Walls::Constructor::Details {

const WallExternalDetailTemplate* WallExternalDetailsContainer::Get(Forms::ExternalForms form) const {
    // By reference, since the address of a loop copy would dangle once returned.
    for (const auto& detail : _externalDetails)
        if (detail.ExternalForm() == form) return &detail;
    return nullptr;
}

}  // namespace Quillo::Walls::Constructor::Details
