#include "repository/PickedRepository.h"

#include <cstdint>

#include "engine/PreferenceStore.h"

namespace Quillo::Repository {

Walls::Textures::WallSkins PickedRepository::GetPickedWallSkin() {
    return static_cast<Walls::Textures::WallSkins>(Engine::PreferenceStore::Instance().GetInt(PickedWallSkinKey, 0));
}

void PickedRepository::SavePickedWallSkin(Walls::Textures::WallSkins skin) {
    Engine::PreferenceStore::Instance().SetInt(PickedWallSkinKey, static_cast<std::int32_t>(skin));
}

Colors::ColorPalletes PickedRepository::GetPickedColorPallete() {
    return static_cast<Colors::ColorPalletes>(Engine::PreferenceStore::Instance().GetInt(PickedColorPalleteKey, 0));
}

void PickedRepository::SavePickedColorPallete(Colors::ColorPalletes pallete) {
    Engine::PreferenceStore::Instance().SetInt(PickedColorPalleteKey, static_cast<std::int32_t>(pallete));
}

}  // namespace Quillo::Repository
