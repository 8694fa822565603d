/*
 * Casts the two picks between their enumerations and 32-bit integers in the preference store,
 * under one key each. The store pointer is tested on every call, so without a store a getter
 * yields the value numbered 0 and a save does nothing.
 */
#include "repository/PickedRepository.h"

#include <cstdint>

#include "engine/PreferenceStore.h"

namespace Quillo::Repository {

Walls::Textures::WallSkins PickedRepository::GetPickedWallSkin() const {
    return static_cast<Walls::Textures::WallSkins>(_store ? _store->GetInt(PickedWallSkinKey, 0) : 0);
}

void PickedRepository::SavePickedWallSkin(Walls::Textures::WallSkins skin) const {
    if (_store) _store->SetInt(PickedWallSkinKey, static_cast<std::int32_t>(skin));
}

Colors::ColorPalletes PickedRepository::GetPickedColorPallete() const {
    return static_cast<Colors::ColorPalletes>(_store ? _store->GetInt(PickedColorPalleteKey, 0) : 0);
}

void PickedRepository::SavePickedColorPallete(Colors::ColorPalletes pallete) const {
    if (_store) _store->SetInt(PickedColorPalleteKey, static_cast<std::int32_t>(pallete));
}

}  // namespace Quillo::Repository
