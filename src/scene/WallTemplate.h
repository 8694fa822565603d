// Builds the wall template: the wall root with its visualizer and its four trigger volumes along the track.
#pragma once

#include "engine/ObjectTemplate.h"
#include "walls/Wall.h"

namespace Quillo::SceneSetup {

Engine::TemplateOf<Walls::Wall> MakeWallTemplate();

}  // namespace Quillo::SceneSetup
