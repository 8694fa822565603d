// The tracking camera rig: rides on the object it follows, moves between its views by the rig's animation
// controller and forwards shake requests to its camera's shaker.
#pragma once

#include "cameras/ShakeCamera.h"
#include "cameras/TrackingCameraPositions.h"
#include "cameras/TrackingCameraStateTags.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace Quillo::Engine {
class Transform;
}

namespace Quillo::Cameras {

class ICameraRigAnimator;

class TrackingCameraMover : public Engine::Component {
public:
    static constexpr const char* DefaultStateTag = TrackingCameraStateTags::DefaultStateTag;
    static constexpr const char* FromStateTag = TrackingCameraStateTags::FromStateTag;

    TrackingCameraMover() = default;
    explicit TrackingCameraMover(Cameras::ShakeCamera* shakeCamera) : _shakeCamera(shakeCamera) {}

    // Makes the rig a child of the tracked object, keeping its world pose.
    void TrackCamera(Engine::Transform& trackingObject);
    // Moves the rig back to the scene root, keeping its world pose.
    void UntrackCamera();
    // Fires the view's trigger, but only while the camera rests in its default view; whether it fired.
    bool ToState(TrackingCameraPositions position);
    // Fires "ReturnToDefault", but only while the camera is in an alternative view.
    void ReturnToDefaultState();
    void ShakeCamera(float shakePower, float speed);
    void StopShakeCamera();

    void SetShakeCamera(Cameras::ShakeCamera* shakeCamera) { _shakeCamera = shakeCamera; }
    Cameras::ShakeCamera* GetShakeCamera() const { return _shakeCamera.Get(); }

    // Raised with the trigger name each time the mover fires one, for traces and tests.
    Engine::Event<std::string_view> OnTrigger;

protected:
    void Awake() override;

private:
    bool CurrentTagIs(const char* tag) const;
    void Fire(std::string_view trigger);

    Engine::Ref<Cameras::ShakeCamera> _shakeCamera;
    ICameraRigAnimator* _animator = nullptr;
};

}  // namespace Quillo::Cameras
