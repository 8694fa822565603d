// Keeps the wall skin that newly built walls are dressed in.
#pragma once

#include "engine/Component.h"
#include "walls/textures/WallSkin.h"

namespace Quillo::Walls::Textures {

// The skin record is owned by the skin catalogue; the picker only points at it.
class WallSkinTexturePicker : public Engine::Component {
public:
    // The picked skin, or none when no skin is picked.
    const WallSkin* GetPicked() const { return _pickedSkin; }
    // Until the skin catalogue and the stored preference choose it, the scene sets it here.
    void SetPickedSkin(const WallSkin* skin) { _pickedSkin = skin; }

private:
    const WallSkin* _pickedSkin = nullptr;
};

}  // namespace Quillo::Walls::Textures
