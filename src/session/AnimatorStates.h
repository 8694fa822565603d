// Lets the run start read and drive an engine animator through the small interface it needs.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "session/IStateAnimator.h"

namespace Quillo::Engine::Anim {
class Animator;
}

namespace Quillo::Session {

class AnimatorStates : public Engine::Component, public IStateAnimator {
public:
    explicit AnimatorStates(Engine::Anim::Animator* animator);

    void SetTrigger(const std::string& name) override;
    void SetBool(const std::string& name, bool value) override;
    std::string CurrentStateName() const override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Anim::Animator> _animator;
};

}  // namespace Quillo::Session
