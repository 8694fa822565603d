// What game code needs of an animation controller: triggers, bools and the first layer's state.
#pragma once

#include <string>

namespace Quillo::Session {

class IStateAnimator {
public:
    virtual ~IStateAnimator() = default;
    virtual void SetTrigger(const std::string& name) = 0;
    virtual void SetBool(const std::string& name, bool value) = 0;
    virtual std::string CurrentStateName() const = 0;
};

}  // namespace Quillo::Session
