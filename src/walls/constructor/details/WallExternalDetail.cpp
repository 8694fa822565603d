/*
 * Checks the frame's renderer on waking and puts the skin texture on that renderer's material.
 */
#include "walls/constructor/details/WallExternalDetail.h"

#include "engine/RequiredRef.h"

namespace Quillo::Walls::Constructor::Details {

void WallExternalDetail::Awake() { Engine::RequireRef(*this, _detailRenderer, "detailRenderer"); }

void WallExternalDetail::SetSkinTexture(std::shared_ptr<const Engine::Texture> texture) {
    // Without a renderer the texture is dropped and nothing changes.
    if (auto* renderer = DetailRenderer()) renderer->GetMaterial().SetTexture(SkinTextureName, std::move(texture));
}

}  // namespace Quillo::Walls::Constructor::Details
