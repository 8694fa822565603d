// The authored frame templates, looked up by frame shape.
#pragma once

#include <vector>

#include "forms/ExternalForms.h"
#include "walls/constructor/details/WallExternalDetailTemplate.h"

namespace Quillo::Walls::Constructor::Details {

class WallExternalDetailsContainer {
public:
    WallExternalDetailsContainer() = default;
    explicit WallExternalDetailsContainer(std::vector<WallExternalDetailTemplate> externalDetails)
        : _externalDetails(std::move(externalDetails)) {}

    // The first template with this frame shape, or none.
    const WallExternalDetailTemplate* Get(Forms::ExternalForms form) const;
    const std::vector<WallExternalDetailTemplate>& ExternalDetails() const { return _externalDetails; }

private:
    std::vector<WallExternalDetailTemplate> _externalDetails;
};

}  // namespace Quillo::Walls::Constructor::Details
