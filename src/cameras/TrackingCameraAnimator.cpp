/*
 * Passes triggers and state queries on to the animator found at Awake. With no animator a trigger
 * is dropped and the state's name and tag come back empty, which matches neither tag the mover
 * tests for.
 */
#include "cameras/TrackingCameraAnimator.h"

#include "engine/RequiredRef.h"
#include "engine/anim/Animator.h"

namespace Quillo::Cameras {

void TrackingCameraAnimator::Awake() {
    _animator = GetComponent<Engine::Anim::Animator>();
    Engine::RequireRef(*this, _animator, "animator");
}

void TrackingCameraAnimator::SetTrigger(std::string_view name) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(std::string(name));
}

std::string TrackingCameraAnimator::CurrentStateName() const {
    const auto* animator = _animator.Get();
    return animator ? animator->CurrentStateName() : std::string();
}

std::string TrackingCameraAnimator::CurrentStateTag() const {
    const auto* animator = _animator.Get();
    return animator ? animator->CurrentStateTag() : std::string();
}

}  // namespace Quillo::Cameras
