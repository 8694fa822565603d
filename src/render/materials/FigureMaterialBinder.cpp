/*
 * Gives the figure shader one colour taken from the material and leaves the model matrix and the
 * draw to the base class.
 */
#include "render/materials/FigureMaterialBinder.h"

#include "engine/Material.h"
#include "engine/RenderContract.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

FigureMaterialBinder::FigureMaterialBinder(const GlFunctions& gl, bool gles)
    : MaterialBinder(gl, gles, ShaderSources::MeshVertex, ShaderSources::FigureFragment) {}

void FigureMaterialBinder::Bind(const Engine::MeshRenderer& /*renderer*/, const Engine::Material& material,
                                const FrameState& /*frame*/) {
    namespace Contract = Engine::RenderContract;
    _program.Use();
    // ColorShape wins over Color when a material has both; opaque white is used when it has
    // neither.
    _program.Set("uColor", material.GetColor(Contract::ColorShape)
                               .value_or(material.GetColor(Contract::Color).value_or(glm::vec4(1, 1, 1, 1))));
}

}  // namespace Quillo::Render
