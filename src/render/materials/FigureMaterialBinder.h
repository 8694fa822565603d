// Binds the figure's and the standard materials: one lit colour, both faces drawn.
#pragma once

#include "render/materials/MaterialBinder.h"

namespace Quillo::Render {

class FigureMaterialBinder : public MaterialBinder {
public:
    FigureMaterialBinder(const GlFunctions& gl, bool gles);

    void Bind(const Engine::MeshRenderer& renderer, const Engine::Material& material, const FrameState& frame) override;
};

}  // namespace Quillo::Render
