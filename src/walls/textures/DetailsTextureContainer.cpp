/*
 * Finds a frame texture by linear search, so a duplicated shape answers with its earliest entry
 * and a missing one with null.
 */
#include "walls/textures/DetailsTextureContainer.h"

namespace Quillo::Walls::Textures {

DetailsTextureContainer::TexturePtr DetailsTextureContainer::GetExternalTexture(
    Forms::ExternalForms externalForm) const {
    for (const auto& entry : _textures)
        if (entry.ExternalForm() == externalForm) return entry.ExternalTexture();
    return nullptr;
}

}  // namespace Quillo::Walls::Textures
