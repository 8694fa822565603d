// The spawn marker: figures appear here, and the tracking camera rides on it during a run.
#pragma once

#include "cameras/TrackingCameraMover.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "session/interfaces/IEndSessionHandler.h"
#include "session/interfaces/IInitializeSessionHandler.h"

namespace Quillo::Figures {

class FigurePosition : public Engine::Component,
                       public Session::Interfaces::IInitializeSessionHandler,
                       public Session::Interfaces::IEndSessionHandler {
public:
    FigurePosition() = default;
    explicit FigurePosition(Cameras::TrackingCameraMover* trackingCamera) : _trackingCamera(trackingCamera) {}

    void SetTrackingCamera(Cameras::TrackingCameraMover* trackingCamera) { _trackingCamera = trackingCamera; }

    // Makes the tracking camera a child of the marker.
    void HandleInitialize() override;
    void HandleEnd() override {}

protected:
    void Awake() override;

private:
    Engine::Ref<Cameras::TrackingCameraMover> _trackingCamera;
};

}  // namespace Quillo::Figures
