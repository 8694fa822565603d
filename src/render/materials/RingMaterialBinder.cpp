/*
 * Passes three values of a material to the ring fragment shader; the model matrix and the draw
 * call come from the base class.
 */
#include "render/materials/RingMaterialBinder.h"

#include "engine/Material.h"
#include "engine/RenderContract.h"
#include "render/ShaderSources.h"

namespace Quillo::Render {

RingMaterialBinder::RingMaterialBinder(const GlFunctions& gl, bool gles)
    : MaterialBinder(gl, gles, ShaderSources::MeshVertex, ShaderSources::RingFragment) {}

void RingMaterialBinder::Bind(const Engine::MeshRenderer& /*renderer*/, const Engine::Material& material,
                              const FrameState& /*frame*/) {
    namespace Contract = Engine::RenderContract;
    // A material without these values gets opaque white, and zero for both the size and the
    // thickness.
    _program.Set("uColor", material.GetColor(Contract::ImpulseColor).value_or(glm::vec4(1, 1, 1, 1)));
    _program.Set("uSize", material.GetFloat(Contract::RingSize).value_or(0.0f));
    _program.Set("uThickness", material.GetFloat(Contract::RingThickness).value_or(0.0f));
}

}  // namespace Quillo::Render
