// The tracking camera rig: at the root the animator with the authored views, its link to the mover, and the
// mover; below it the camera the game is drawn from, with its shaker.
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "cameras/TrackingCameraMover.h"
#include "engine/Scene.h"
#include "engine/anim/AnimatorController.h"

namespace Quillo::SceneSetup {

// Where the rig rests behind and above the figure until the controller's default view takes over, and without one.
inline constexpr glm::vec3 RigRestPosition{0.0f, 3.0f, -7.0f};
inline constexpr float RigRestPitchDegrees = 14.3f;

// Builds the rig on rig, the scene's "TrackingCamera" object. controller: the authored tracking camera controller,
// or none (the rig then stays in its rest pose).
Cameras::TrackingCameraMover& BuildCameraRig(Engine::GameObject& rig,
                                             std::shared_ptr<const Engine::Anim::AnimatorController> controller);

}  // namespace Quillo::SceneSetup
