#include "player/figures/FigurePosition.h"

#include "cameras/TrackingCameraMover.h"

namespace Quillo::Figures {

void FigurePosition::HandleInitialize() {
    if (Cameras::TrackingCameraMover* camera = _trackingCamera.Get()) camera->TrackCamera(GetTransform());
}

}  // namespace Quillo::Figures
