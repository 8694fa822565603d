/*
 * Lets the tag of the rig's current animation state decide which camera moves are open, and stores
 * no view of its own. Following an object and shaking do not depend on that state and can be asked
 * for at any time.
 */
#include "cameras/TrackingCameraMover.h"

#include "cameras/ICameraRigAnimator.h"
#include "cameras/ShakeCamera.h"
#include "cameras/TrackingCameraAnimationsTriggers.h"
#include "cameras/extensions/EnumExtensions.h"
#include "engine/GameObject.h"
#include "engine/RequiredRef.h"
#include "engine/Transform.h"

namespace Quillo::Cameras {

void TrackingCameraMover::Awake() {
    _animator = GetComponent<ICameraRigAnimator>();
    Engine::RequireRef(*this, _shakeCamera, "shakeCamera");
    Engine::RequireRef(*this, _animator, "animator");
}

void TrackingCameraMover::TrackCamera(Engine::Transform& trackingObject) {
    GetGameObject().SetParent(&trackingObject.Owner(), true);
}

void TrackingCameraMover::UntrackCamera() { GetGameObject().SetParent(nullptr, true); }

// A missing animator counts as no match. Fire uses the pointer unchecked, so it may be called only
// after this test has passed.
bool TrackingCameraMover::CurrentTagIs(const char* tag) const {
    return _animator && _animator->CurrentStateTag() == tag;
}

void TrackingCameraMover::Fire(std::string_view trigger) {
    _animator->SetTrigger(trigger);
    OnTrigger.Raise(trigger);
}

// True means the trigger was sent, not that the view is reached: the tag changes only after the
// controller's next update.
bool TrackingCameraMover::ToState(TrackingCameraPositions position) {
    if (!CurrentTagIs(DefaultStateTag)) return false;
    // The text comes from the explanations table, so LeftUpCorner fires "ToLeftUpCorner".
    Fire(Extensions::EnumExtensions::GetExplanation(position));
    return true;
}

void TrackingCameraMover::ReturnToDefaultState() {
    if (CurrentTagIs(FromStateTag)) Fire(TrackingCameraAnimationsTriggers::ReturnToDefault);
}

void TrackingCameraMover::ShakeCamera(float shakePower, float speed) {
    if (auto* shaker = _shakeCamera.Get()) shaker->Shake(shakePower, speed);
}

void TrackingCameraMover::StopShakeCamera() {
    if (auto* shaker = _shakeCamera.Get()) shaker->StopShake();
}

}  // namespace Quillo::Cameras
