/*
 * Chooses between a shared material and a private copy made on demand, which is drawn in
 * preference once it exists.
 */
#include "engine/MeshRenderer.h"

namespace Quillo::Engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    // Dropping the copy lets the new material show; references from an earlier GetMaterial end
    // here.
    _ownMaterial.reset();
}

Material& MeshRenderer::GetMaterial() {
    if (!_ownMaterial) _ownMaterial = std::make_unique<Material>(_sharedMaterial ? *_sharedMaterial : Material{});
    return *_ownMaterial;
}

const Material* MeshRenderer::DrawnMaterial() const {
    if (_ownMaterial) return _ownMaterial.get();
    return _sharedMaterial.get();
}

}  // namespace Quillo::Engine
