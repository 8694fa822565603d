// What the tracking camera needs of the rig's animation controller: triggers and the first layer's state.
#pragma once

#include <string>
#include <string_view>

namespace Quillo::Cameras {

class ICameraRigAnimator {
public:
    virtual ~ICameraRigAnimator() = default;
    virtual void SetTrigger(std::string_view name) = 0;
    // The current state of layer 0; a state change shows only after the controller's next update.
    virtual std::string CurrentStateName() const = 0;
    virtual std::string CurrentStateTag() const = 0;
};

}  // namespace Quillo::Cameras
