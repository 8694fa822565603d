// Implemented by components that take part when a run is torn down.
#pragma once

namespace Quillo::Session::Interfaces {

class IDestroySessionHandler {
public:
    virtual ~IDestroySessionHandler() = default;
    virtual void HandleDestroy() = 0;
};

}  // namespace Quillo::Session::Interfaces
