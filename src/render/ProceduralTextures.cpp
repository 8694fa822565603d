/*
 * Makes the default skin's panel pattern by asking the engine's pattern generator for it at the
 * given size.
 */
#include "render/ProceduralTextures.h"

#include "engine/RenderContract.h"
#include "engine/texture/SkinPatterns.h"

namespace Quillo::Render {

std::shared_ptr<Engine::Texture> ProceduralTextures::DefaultSkin(int size) {
    return Engine::SkinPatterns::Make("Default", Engine::RenderContract::SkinPanelPart, size);
}

}  // namespace Quillo::Render
