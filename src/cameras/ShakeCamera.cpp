/*
 * Walks the camera towards a random target frame by frame and picks a new one when it arrives. The
 * request and the player's permission are kept as separate flags, and the component runs only
 * while both hold.
 */
#include "cameras/ShakeCamera.h"

#include "engine/Scene.h"

namespace Quillo::Cameras {
namespace {
// Vector equality as the engine compares positions.
constexpr float ReachedSquaredDistance = 1e-10f;
}  // namespace

void ShakeCamera::Awake() {
    _camTransform = &GetTransform();
    _restPosition = _camTransform->LocalPosition();
}

void ShakeCamera::Shake(float shakePower, float speed) {
    _settings.speed = speed;
    _settings.shakePower = shakePower;
    _shakeCamera = true;
    SetEnabled(_allowed);
}

void ShakeCamera::SetShakeAllowed(bool allowed) {
    if (allowed == _allowed) return;
    _allowed = allowed;
    if (!allowed) {
        _shakedPosition.reset();
        // Before Awake there is no transform and no rest position to go back to.
        if (_camTransform) _camTransform->SetLocalPosition(_restPosition);
    }
    SetEnabled(_allowed && _shakeCamera);
}

void ShakeCamera::StopShake() {
    _shakeCamera = false;
    SetEnabled(false);
    _shakedPosition.reset();
}

void ShakeCamera::Update() {
    if (!_shakeCamera || !_allowed || !_camTransform) return;
    // The target is kept across frames, so a new power takes effect only with the next target.
    if (!_shakedPosition) _shakedPosition = GetScene().GetRandom().InsideUnitSphere() * _settings.shakePower;
    const glm::vec3 current = _camTransform->LocalPosition();
    const glm::vec3 toTarget = *_shakedPosition - current;
    const float distance = glm::length(toTarget);
    const float step = _settings.speed * GetScene().GetTime().DeltaTime();
    // A step that would reach or pass the target lands on it: at speed 3 and 0.02 seconds the step
    // is 0.06, so a distance of 0.05 is closed at once. The test for 0 keeps the division below
    // from a zero length.
    const glm::vec3 next =
        distance <= step || distance == 0.0f ? *_shakedPosition : current + toTarget / distance * step;
    _camTransform->SetLocalPosition(next);
    const glm::vec3 left = *_shakedPosition - next;
    if (glm::dot(left, left) < ReachedSquaredDistance) _shakedPosition.reset();
}

}  // namespace Quillo::Cameras
