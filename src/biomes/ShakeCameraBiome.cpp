/*
 * Keeps the tracking camera shaking while the biome is enabled, except during a pause. Set-up
 * looks up the references and the strength, enabling starts the shake and subscribes to both pause
 * events, and disabling undoes all of it.
 */
#include "biomes/ShakeCameraBiome.h"

#include "cameras/TrackingCameraMover.h"
#include "engine/RequiredRef.h"
#include "session/ObjectsInScene.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::Biomes {

void ShakeCameraBiome::AdditionalInitialize(SessionContainers::ObjectsInScene& objects) {
    _trackingCamera = objects.PlayerTrackingCamera();
    _pauseController = objects.PauseController();
    Engine::RequireRef(*this, _trackingCamera, "trackingCamera");
    Engine::RequireRef(*this, _pauseController, "pauseController");
    const auto* counter = objects.SessionPointsCounter();
    _shakePowerSpeed = Common::PointsKeyValueExtensions::GetValue(_pointsShakePower, counter ? counter->Points() : 0);
}

void ShakeCameraBiome::SpecificEnable() {
    // The callbacks capture these copies instead of the biome, so they do not depend on its
    // lifetime, and each checks that the camera still exists.
    const Engine::Ref<Cameras::TrackingCameraMover> camera = _trackingCamera;
    const ShakePower power = _shakePowerSpeed;
    _shakeOnAction = [camera, power] {
        if (auto* mover = camera.Get()) mover->ShakeCamera(power.Power, power.Speed);
    };
    // The first shake is started here, as the subscription below only acts on a later resume.
    _shakeOnAction();
    if (auto* pause = _pauseController.Get()) {
        _stopToken = pause->OnPauseOn.Subscribe([camera] {
            if (auto* mover = camera.Get()) mover->StopShakeCamera();
        });
        _shakeToken = pause->OnPauseOff.Subscribe(_shakeOnAction);
    }
}

void ShakeCameraBiome::SpecificDisable() {
    if (auto* camera = _trackingCamera.Get()) camera->StopShakeCamera();
    if (auto* pause = _pauseController.Get()) {
        // Both subscriptions must go: a resume after the end would otherwise start the shake
        // again.
        pause->OnPauseOn.Unsubscribe(&_stopToken);
        pause->OnPauseOff.Unsubscribe(&_shakeToken);
    }
}

}  // namespace Quillo::Biomes
