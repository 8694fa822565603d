// Connects the tracking camera mover to the engine animator on the rig's object: triggers and the first
// layer's state name and tag.
#pragma once

#include "cameras/ICameraRigAnimator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Quillo::Engine::Anim {
class Animator;
}

namespace Quillo::Cameras {

class TrackingCameraAnimator : public Engine::Component, public ICameraRigAnimator {
public:
    void SetTrigger(std::string_view name) override;
    std::string CurrentStateName() const override;
    std::string CurrentStateTag() const override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Anim::Animator> _animator;
};

}  // namespace Quillo::Cameras
