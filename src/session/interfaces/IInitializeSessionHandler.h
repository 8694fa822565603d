// Implemented by components that take part when a run is initialised.
#pragma once

namespace Quillo::Session::Interfaces {

class IInitializeSessionHandler {
public:
    virtual ~IInitializeSessionHandler() = default;
    virtual void HandleInitialize() = 0;
};

}  // namespace Quillo::Session::Interfaces
