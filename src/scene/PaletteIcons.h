// Paints each palette's picture at start: its sky gradient with the figure's disc on the wall colours.
#pragma once

#include <memory>

#include "engine/Texture.h"
#include "progression/ColorPallete.h"

namespace Quillo::SceneSetup {

class PaletteIcons {
public:
    static constexpr int Size = 128;
    static std::shared_ptr<const Engine::Texture> Paint(const Colors::ColorPallete& pallete);
};

}  // namespace Quillo::SceneSetup
