#include "biomes/ShakeCameraBiome.h"

#include "cameras/TrackingCameraMover.h"
#include "session/ObjectsInScene.h"
#include "session/PointsKeyValueExtensions.h"
#include "session/SessionPointsCounter.h"

namespace Quillo::Biomes {

void ShakeCameraBiome::SetPauseEvents(Engine::Event<>* pauseOn, Engine::Event<>* pauseOff) {
    _pauseOn = pauseOn;
    _pauseOff = pauseOff;
}

void ShakeCameraBiome::AdditionalInitialize(SessionContainers::ObjectsInScene& objects) {
    _trackingCamera = objects.PlayerTrackingCamera();
    const auto* counter = objects.SessionPointsCounter();
    _shakePowerSpeed = Common::PointsKeyValueExtensions::GetValue(_pointsShakePower, counter ? counter->Points() : 0);
}

void ShakeCameraBiome::SpecificEnable() {
    const Engine::Ref<Cameras::TrackingCameraMover> camera = _trackingCamera;
    const ShakePower power = _shakePowerSpeed;
    _shakeOnAction = [camera, power] {
        if (auto* mover = camera.Get()) mover->ShakeCamera(power.Power, power.Speed);
    };
    _shakeOnAction();
    if (_pauseOn)
        _stopToken = _pauseOn->Subscribe([camera] {
            if (auto* mover = camera.Get()) mover->StopShakeCamera();
        });
    if (_pauseOff) _shakeToken = _pauseOff->Subscribe(_shakeOnAction);
}

void ShakeCameraBiome::SpecificDisable() {
    if (auto* camera = _trackingCamera.Get()) camera->StopShakeCamera();
    if (_pauseOn) _pauseOn->Unsubscribe(&_stopToken);
    if (_pauseOff) _pauseOff->Unsubscribe(&_shakeToken);
}

}  // namespace Quillo::Biomes
