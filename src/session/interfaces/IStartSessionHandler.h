// Implemented by components that take part when a run starts.
#pragma once

namespace Quillo::Session::Interfaces {

class IStartSessionHandler {
public:
    virtual ~IStartSessionHandler() = default;
    virtual void HandleStart() = 0;
};

}  // namespace Quillo::Session::Interfaces
