// Binds the glowing rings of the wall effects: colour, radius and thickness, added on top.
#pragma once

#include "render/materials/MaterialBinder.h"

namespace Quillo::Render {

class RingMaterialBinder : public MaterialBinder {
public:
    RingMaterialBinder(const GlFunctions& gl, bool gles);

    void Bind(const Engine::MeshRenderer& renderer, const Engine::Material& material, const FrameState& frame) override;
};

}  // namespace Quillo::Render
