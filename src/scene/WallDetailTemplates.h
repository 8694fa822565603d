// Builds the wall detail templates: a hole panel for every hole form and a frame for every frame shape.
#pragma once

#include <string>

#include "walls/constructor/details/WallExternalDetailsContainer.h"
#include "walls/constructor/details/WallInternalDetailsContainer.h"
#include "walls/textures/BorderTexturesContainer.h"
#include "walls/textures/WallSkin.h"

namespace Quillo::SceneSetup {

// One panel per form from Cube to Shape50 (SwitchSphere included), mesh "panel/<Form>", in form order.
Walls::Constructor::Details::WallInternalDetailsContainer MakeWallInternalDetails();
// One frame per shape (Rectangle, Rhombus, Circle), mesh "frame/<Shape>".
Walls::Constructor::Details::WallExternalDetailsContainer MakeWallExternalDetails();
// An outline texture "border/<Form>" for every hole form; the renderer draws it from its name.
Walls::Textures::BorderTexturesContainer MakeBorderTextures();
// A skin's textures "skin/<Skin>/panel" and "skin/<Skin>/<Shape>", which the renderer draws from their names.
Walls::Textures::WallSkin MakeWallSkin(Walls::Textures::WallSkins skin, std::string name);
// The fallback skin: "skin/Default/panel" and "skin/Default/<Shape>".
Walls::Textures::WallSkin MakeDefaultWallSkin();

}  // namespace Quillo::SceneSetup
