/*
 * Forwards the run start's animator calls to an engine animator held by reference. The reference
 * is required at wake but resolved again on each call, so a missing animator turns the setters
 * into no-ops.
 */
#include "session/AnimatorStates.h"

#include "engine/RequiredRef.h"
#include "engine/anim/Animator.h"

namespace Quillo::Session {

AnimatorStates::AnimatorStates(Engine::Anim::Animator* animator) : _animator(animator) {}

void AnimatorStates::Awake() { Engine::RequireRef(*this, _animator, "animator"); }

void AnimatorStates::SetTrigger(const std::string& name) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(name);
}

void AnimatorStates::SetBool(const std::string& name, bool value) {
    if (auto* animator = _animator.Get()) animator->SetBool(name, value);
}

std::string AnimatorStates::CurrentStateName() const {
    const auto* animator = _animator.Get();
    // Without an animator the name is empty, so a comparison with a real state name simply fails.
    return animator ? animator->CurrentStateName() : std::string();
}

}  // namespace Quillo::Session
