// Implemented by components that take part when a run ends.
#pragma once

namespace Quillo::Session::Interfaces {

class IEndSessionHandler {
public:
    virtual ~IEndSessionHandler() = default;
    virtual void HandleEnd() = 0;
};

}  // namespace Quillo::Session::Interfaces
