// The tracking camera rig: rides on the object it follows.
#pragma once

#include "engine/Component.h"

namespace Quillo::Engine {
class Transform;
}

namespace Quillo::Cameras {

class TrackingCameraMover : public Engine::Component {
public:
    // Makes the rig a child of the tracked object, keeping its world pose.
    void TrackCamera(Engine::Transform& trackingObject);
    // Moves the rig back to the scene root, keeping its world pose.
    void UntrackCamera();
};

}  // namespace Quillo::Cameras
