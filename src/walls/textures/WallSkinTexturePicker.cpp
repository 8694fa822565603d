#include "walls/textures/WallSkinTexturePicker.h"

#include "engine/RequiredRef.h"
#include "repository/PickedRepository.h"
#include "walls/textures/WallSkinData.h"

namespace Quillo::Walls::Textures {

void WallSkinTexturePicker::Awake() {
    Engine::RequireRef(*this, _settings.wallSkinData, "wallSkinData");
    if (_settings.wallSkinData) Pick(Repository::PickedRepository(_settings.preferences).GetPickedWallSkin());
}

WallSkins WallSkinTexturePicker::Pick(WallSkins wallSkin) {
    const WallSkinData* data = _settings.wallSkinData.Get();
    const WallSkins current = _pickedSkin ? _pickedSkin->Skin() : WallSkins::Default;
    if (data == nullptr) return current;
    // Any number may come from the store: one the catalogue lacks or that is closed falls back to Default.
    const WallSkin* skin = data->GetWallSkin(wallSkin);
    if (skin == nullptr || !data->IsOpen(wallSkin)) skin = data->GetWallSkin(WallSkins::Default);
    // The content always holds Default; without it the skin in use stays.
    if (skin == nullptr) return current;
    _pickedSkin = *skin;
    Repository::PickedRepository(_settings.preferences).SavePickedWallSkin(skin->Skin());
    return skin->Skin();
}

void WallSkinTexturePicker::SetPickedSkin(const WallSkin* skin) {
    if (skin)
        _pickedSkin = *skin;
    else
        _pickedSkin.reset();
}

}  // namespace Quillo::Walls::Textures
