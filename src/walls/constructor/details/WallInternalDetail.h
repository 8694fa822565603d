// The hole panel of a wall: its hole form and the renderer that shows it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "engine/RenderContract.h"
#include "forms/InternalForms.h"
#include "walls/constructor/details/IWallDetail.h"

namespace Quillo::Walls::Constructor::Details {

// Pairs a hole form with the renderer that draws it, and has a border mask slot besides the skin
// slot that the frame also has.
class WallInternalDetail : public Engine::Component, public Interfaces::IWallDetail {
public:
    static constexpr const char* BorderMaskTextureName = Engine::RenderContract::BorderMask;
    static constexpr const char* SkinTextureName = Engine::RenderContract::Skin;

    // Starts as a Cube with no renderer, and both texture setters do nothing in that state.
    WallInternalDetail() = default;
    WallInternalDetail(Forms::InternalForms form, Engine::MeshRenderer* renderer)
        : _form(form), _detailRenderer(renderer) {}

    Forms::InternalForms InternalForm() const { return _form; }
    // Null when no renderer is held; both setters ask for it again on each call.
    Engine::MeshRenderer* DetailRenderer() const { return _detailRenderer.Get(); }

    void SetSkinTexture(std::shared_ptr<const Engine::Texture> texture);
    void SetBorderTexture(std::shared_ptr<const Engine::Texture> texture);

protected:
    void Awake() override;

private:
    Forms::InternalForms _form = Forms::InternalForms::Cube;
    Engine::Ref<Engine::MeshRenderer> _detailRenderer;
};

}  // namespace Quillo::Walls::Constructor::Details
