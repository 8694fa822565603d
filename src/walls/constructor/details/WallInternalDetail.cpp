/*
 * Checks the hole panel's renderer on waking and writes two separate texture slots, skin and
 * border mask, on its material.
 */
#include "walls/constructor/details/WallInternalDetail.h"

#include "engine/RequiredRef.h"

namespace Quillo::Walls::Constructor::Details {

void WallInternalDetail::Awake() { Engine::RequireRef(*this, _detailRenderer, "detailRenderer"); }

void WallInternalDetail::SetSkinTexture(std::shared_ptr<const Engine::Texture> texture) {
    if (auto* renderer = DetailRenderer()) renderer->GetMaterial().SetTexture(SkinTextureName, std::move(texture));
}

// Touches only the mask slot, so skin and border can be set in either order; without a renderer
// nothing happens.
void WallInternalDetail::SetBorderTexture(std::shared_ptr<const Engine::Texture> texture) {
    if (auto* renderer = DetailRenderer())
        renderer->GetMaterial().SetTexture(BorderMaskTextureName, std::move(texture));
}

}  // namespace Quillo::Walls::Constructor::Details
