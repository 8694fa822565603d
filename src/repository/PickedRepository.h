// Owns the picked wall skin and colour palette in the preference store.
#pragma once

#include "progression/ColorPalletes.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Repository {

class PickedRepository {
public:
    static constexpr const char* PickedWallSkinKey = "PICKED_WALL_SKIN";
    static constexpr const char* PickedColorPalleteKey = "PICKED_COLOR_PALLETE";

    // The stored numbers as they are (0 when absent); the pickers fall back when one names nothing open.
    static Walls::Textures::WallSkins GetPickedWallSkin();
    static void SavePickedWallSkin(Walls::Textures::WallSkins skin);
    static Colors::ColorPalletes GetPickedColorPallete();
    static void SavePickedColorPallete(Colors::ColorPalletes pallete);
};

}  // namespace Quillo::Repository
