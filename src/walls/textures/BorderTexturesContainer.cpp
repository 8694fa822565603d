/*
 * Finds a hole's outline by scanning the authored entries in order; a shape without an entry
 * yields null.
 */
#include "walls/textures/BorderTexturesContainer.h"

namespace Quillo::Walls::Textures {

BorderTexturesContainer::TexturePtr BorderTexturesContainer::Get(Forms::InternalForms internalForm) const {
    for (const auto& entry : _textures)
        if (entry.InternalForm() == internalForm) return entry.Texture();
    return nullptr;
}

}  // namespace Quillo::Walls::Textures
