#include "cameras/TrackingCameraMover.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Quillo::Cameras {

void TrackingCameraMover::TrackCamera(Engine::Transform& trackingObject) {
    GetGameObject().SetParent(&trackingObject.Owner(), true);
}

void TrackingCameraMover::UntrackCamera() { GetGameObject().SetParent(nullptr, true); }

}  // namespace Quillo::Cameras
