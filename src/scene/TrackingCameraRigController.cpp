/*
 * Plays the part of an animator with a small state machine. SetTrigger only notes a name; Advance,
 * run from the scene's animation phase, spends it, picks the next state and eases the pivot from
 * where it stands to that state's pose. Views are reached from Default alone, and the way back
 * ends in Default once the return move is complete.
 */
#include "scene/TrackingCameraRigController.h"

#include <algorithm>

#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "cameras/TrackingCameraMover.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

// Elapsed time starts at the full duration, so IsMoving is false until a first move begins.
TrackingCameraRigController::TrackingCameraRigController(Settings settings)
    : _settings(std::move(settings)), _from(_settings.rest), _to(_settings.rest), _elapsed(_settings.moveSeconds) {
    if (_settings.pivot) _pivotObject = &_settings.pivot->Owner();
}

void TrackingCameraRigController::Awake() {
    if (auto* pivot = _pivotObject.Get()) {
        pivot->GetTransform().SetLocalPosition(_settings.rest.position);
        pivot->GetTransform().SetLocalRotation(_settings.rest.rotation);
    }
    _phaseToken = GetScene().OnAnimationPhase.Subscribe([this] {
        if (IsActiveAndEnabled()) Advance();
    });
}

// The subscription captures this, so it must end before the component goes.
void TrackingCameraRigController::OnDestroy() {
    if (HasScene()) GetScene().OnAnimationPhase.Unsubscribe(&_phaseToken);
}

// There is one slot: a second trigger before the next Advance replaces the first.
void TrackingCameraRigController::SetTrigger(std::string_view name) { _trigger = std::string(name); }

std::string TrackingCameraRigController::CurrentStateTag() const {
    if (_state == DefaultState) return Cameras::TrackingCameraMover::DefaultStateTag;
    if (_state == ReturnState) return "";
    return Cameras::TrackingCameraMover::FromStateTag;
}

// Starting from the pivot's present pose, not the old state's, lets a return that interrupts a
// half-finished move set off without a jump.
void TrackingCameraRigController::BeginMove(std::string state, const Pose& to) {
    auto* pivot = _pivotObject.Get();
    SetState(std::move(state));
    _from = pivot ? Pose{pivot->GetTransform().LocalPosition(), pivot->GetTransform().LocalRotation()} : _to;
    _to = to;
    _elapsed = 0.0f;
}

void TrackingCameraRigController::SetState(std::string state) {
    _state = std::move(state);
    OnStateChange.Raise(_state);
}

void TrackingCameraRigController::Advance() {
    // A trigger the current state has no transition for is dropped.
    if (_trigger) {
        // The trigger is taken out before the state is looked at, so one that does not apply is
        // spent and cannot fire later.
        const std::string trigger = *std::move(_trigger);
        _trigger.reset();
        if (_state == DefaultState) {
            const auto view = std::find_if(_settings.views.begin(), _settings.views.end(),
                                           [&](const View& candidate) { return candidate.trigger == trigger; });
            if (view != _settings.views.end()) BeginMove(view->trigger, view->pose);
        } else if (_state != ReturnState && trigger == Cameras::TrackingCameraAnimationsTriggers::ReturnToDefault) {
            BeginMove(ReturnState, _settings.rest);
        }
    }
    if (!IsMoving()) return;
    _elapsed += GetScene().GetTime().DeltaTime();
    const float t = _settings.moveSeconds > 0.0f ? std::clamp(_elapsed / _settings.moveSeconds, 0.0f, 1.0f) : 1.0f;
    // Smoothstep, with no speed at either end: 0.2 s into a 0.8 s move, t is 0.25 and the pivot
    // has covered about 0.156 of the way.
    const float eased = t * t * (3.0f - 2.0f * t);
    if (auto* pivot = _pivotObject.Get()) {
        pivot->GetTransform().SetLocalPosition(glm::mix(_from.position, _to.position, eased));
        pivot->GetTransform().SetLocalRotation(glm::slerp(_from.rotation, _to.rotation, eased));
    }
    if (t >= 1.0f) {
        // Elapsed time is pinned to the duration so that IsMoving turns false and later updates
        // leave the pivot alone.
        _elapsed = _settings.moveSeconds;
        if (_state == ReturnState) SetState(DefaultState);
    }
}

}  // namespace Quillo::SceneSetup
