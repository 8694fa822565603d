// Textures made at start from code: the default two-colour wall skin.
#pragma once

#include <memory>

#include "engine/Texture.h"

namespace Quillo::Render {

class ProceduralTextures {
public:
    // The Default skin's panel pattern: one channel that mixes the skin's two colours, soft diagonal bands.
    static std::shared_ptr<Engine::Texture> DefaultSkin(int size = 128);
};

}  // namespace Quillo::Render
