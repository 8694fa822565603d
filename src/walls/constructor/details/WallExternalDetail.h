// The outer frame of a wall: its frame shape and the renderer that shows it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "engine/RenderContract.h"
#include "forms/ExternalForms.h"
#include "walls/constructor/details/IWallDetail.h"

namespace Quillo::Walls::Constructor::Details {

// Keeps the frame shape as plain data and passes textures straight on to the renderer's material;
// it stores no texture itself.
class WallExternalDetail : public Engine::Component, public Interfaces::IWallDetail {
public:
    // The slot name comes from the render contract and is the same one the hole panel uses for its
    // skin.
    static constexpr const char* SkinTextureName = Engine::RenderContract::Skin;

    // Leaves the shape at Rectangle and the renderer unset, so SetSkinTexture has no effect.
    WallExternalDetail() = default;
    WallExternalDetail(Forms::ExternalForms form, Engine::MeshRenderer* renderer)
        : _externalForm(form), _detailRenderer(renderer) {}

    Forms::ExternalForms ExternalForm() const { return _externalForm; }
    // Can be null, so test the result before use, as SetSkinTexture does.
    Engine::MeshRenderer* DetailRenderer() const { return _detailRenderer.Get(); }

    void SetSkinTexture(std::shared_ptr<const Engine::Texture> texture);

protected:
    void Awake() override;

private:
    Forms::ExternalForms _externalForm = Forms::ExternalForms::Rectangle;
    Engine::Ref<Engine::MeshRenderer> _detailRenderer;
};

}  // namespace Quillo::Walls::Constructor::Details
