// Builds the wall template: the wall root with its visualizer, its four trigger volumes along the track, its
// standing particles and its near-miss ring.
#pragma once

#include "engine/ObjectTemplate.h"
#include "walls/Wall.h"

namespace Quillo::SceneSetup {

Engine::TemplateOf<Walls::Wall> MakeWallTemplate();

}  // namespace Quillo::SceneSetup
