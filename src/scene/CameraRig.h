// The tracking camera rig: the mover with the rig's animation controller at the root, the view pivot the
// controller moves, and below it the camera the game is drawn from with its shaker.
#pragma once

#include "cameras/TrackingCameraMover.h"
#include "engine/Scene.h"

namespace Quillo::SceneSetup {

// The default view, behind and above the figure, in the figure's frame.
inline constexpr float RigDefaultHeight = 2.6f;
inline constexpr float RigDefaultBack = -7.5f;
inline constexpr float RigDefaultPitchDegrees = 11.0f;

Cameras::TrackingCameraMover& BuildCameraRig(Engine::Scene& scene);

}  // namespace Quillo::SceneSetup
