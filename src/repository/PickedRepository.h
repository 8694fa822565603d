// Owns the picked wall skin and colour palette in the preference store.
#pragma once

#include "progression/ColorPalletes.h"
#include "walls/textures/WallSkins.h"

namespace Quillo::Engine {
class PreferenceStore;
}

namespace Quillo::Repository {

class PickedRepository {
public:
    static constexpr const char* PickedWallSkinKey = "PICKED_WALL_SKIN";
    static constexpr const char* PickedColorPalleteKey = "PICKED_COLOR_PALLETE";

    // Over the store handed in; none: every key reads as absent and nothing is kept.
    explicit PickedRepository(Engine::PreferenceStore* store) : _store(store) {}

    // The stored numbers as they are (0 when absent); the pickers fall back when one names nothing open.
    Walls::Textures::WallSkins GetPickedWallSkin() const;
    void SavePickedWallSkin(Walls::Textures::WallSkins skin) const;
    Colors::ColorPalletes GetPickedColorPallete() const;
    void SavePickedColorPallete(Colors::ColorPalletes pallete) const;

private:
    Engine::PreferenceStore* _store;
};

}  // namespace Quillo::Repository
