// A component on an animator's object that answers clip events by operation name.
#pragma once

#include <string>

namespace Quillo::Engine::Anim {

class IAnimationEventHandler {
public:
    virtual ~IAnimationEventHandler() = default;
    // Runs the named operation and returns true, or returns false when this component has none of that name.
    virtual bool OnAnimationEvent(const std::string& operation) = 0;
};

}  // namespace Quillo::Engine::Anim
