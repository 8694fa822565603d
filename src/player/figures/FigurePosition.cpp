/*
 * Hands its own transform to the tracking camera when the session is initialised, and does nothing
 * without a camera.
 */
#include "player/figures/FigurePosition.h"

#include "cameras/TrackingCameraMover.h"
#include "engine/RequiredRef.h"

namespace Quillo::Figures {

void FigurePosition::Awake() { Engine::RequireRef(*this, _trackingCamera, "trackingCamera"); }

void FigurePosition::HandleInitialize() {
    if (Cameras::TrackingCameraMover* camera = _trackingCamera.Get()) camera->TrackCamera(GetTransform());
}

}  // namespace Quillo::Figures
