// The tracking camera rig: the mover and the view controller at the root, the view pivot the controller moves,
// and below it the camera the game is drawn from with its shaker.
#pragma once

#include <vector>

#include "cameras/TrackingCameraMover.h"
#include "engine/Scene.h"
#include "scene/TrackingCameraRigController.h"

namespace Quillo::SceneSetup {

// The resting view, behind and above the figure, in the figure's frame, and the ten alternative views. Every view
// looks ahead along the track, so the next wall's hole stays in sight.
TrackingCameraRigController::Pose RigRestPose();
std::vector<TrackingCameraRigController::View> RigViews();

Cameras::TrackingCameraMover& BuildCameraRig(Engine::Scene& scene);

}  // namespace Quillo::SceneSetup
