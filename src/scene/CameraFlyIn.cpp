/*
 * Glides its own object from the pose it has when triggered to the target's pose over a set time.
 * SetTrigger only raises a flag; Advance, called from the scene's animation phase, acts on it,
 * moves the object and changes the state. The flight runs once, as no step leads back to the first
 * state.
 */
#include "scene/CameraFlyIn.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

void CameraFlyIn::Awake() {
    _phaseToken = GetScene().OnAnimationPhase.Subscribe([this] {
        // The subscription stays in place while the component is disabled, so this check is what
        // pauses the flight and its clock.
        if (IsActiveAndEnabled()) Advance();
    });
}

void CameraFlyIn::OnDestroy() {
    if (HasScene()) GetScene().OnAnimationPhase.Unsubscribe(&_phaseToken);
}

void CameraFlyIn::SetTrigger(const std::string& name) {
    if (name == "moveToTracking") _triggered = true;
}

void CameraFlyIn::Advance() {
    if (_state == "Empty") {
        if (!_triggered) return;
        _triggered = false;
        _state = "MoveToTrackingCamera";
        _elapsed = 0.0f;
        _fromPosition = GetTransform().Position();
        _fromRotation = GetTransform().Rotation();
        return;
    }
    if (_state != "MoveToTrackingCamera") return;
    _elapsed += GetScene().GetTime().DeltaTime();
    // A length of 0 would divide by zero, so it counts as arrived.
    const float t = _seconds > 0.0f ? std::clamp(_elapsed / _seconds, 0.0f, 1.0f) : 1.0f;
    // Eased in and out, so the camera settles behind the figure.
    const float eased = t * t * (3.0f - 2.0f * t);
    // With _seconds 2 and _elapsed 0.5, t is 0.25 and eased 0.156. The target's pose is read anew
    // at each step, so a moving target is still met.
    if (const auto* target = _target.Get()) {
        GetTransform().SetPosition(glm::mix(_fromPosition, target->GetTransform().Position(), eased));
        GetTransform().SetRotation(glm::slerp(_fromRotation, target->GetTransform().Rotation(), eased));
    }
    if (t >= 1.0f) _state = FinishedStateName;
}

}  // namespace Quillo::SceneSetup
