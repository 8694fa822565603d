// The authored hole-panel templates, looked up by hole form.
#pragma once

#include <vector>

#include "forms/InternalForms.h"
#include "walls/constructor/details/WallInternalDetailTemplate.h"

namespace Quillo::Walls::Constructor::Details {

class WallInternalDetailsContainer {
public:
    WallInternalDetailsContainer() = default;
    explicit WallInternalDetailsContainer(std::vector<WallInternalDetailTemplate> internalDetails)
        : _internalDetails(std::move(internalDetails)) {}

    // The first template with this hole form, or none.
    const WallInternalDetailTemplate* Get(Forms::InternalForms form) const;
    const std::vector<WallInternalDetailTemplate>& InternalDetails() const { return _internalDetails; }

private:
    std::vector<WallInternalDetailTemplate> _internalDetails;
};

}  // namespace Quillo::Walls::Constructor::Details
