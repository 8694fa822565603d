// Marks a component as one of a wall's details.
#pragma once

namespace Quillo::Walls::Constructor::Details::Interfaces {

class IWallDetail {
public:
    virtual ~IWallDetail() = default;
};

}  // namespace Quillo::Walls::Constructor::Details::Interfaces
