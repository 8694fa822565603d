// The authored hole outline textures, one per hole shape.
#pragma once

#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "forms/InternalForms.h"
#include "walls/textures/BorderTexture.h"

namespace Quillo::Walls::Textures {

class BorderTexturesContainer {
public:
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    BorderTexturesContainer() = default;
    explicit BorderTexturesContainer(std::vector<BorderTexture> textures) : _textures(std::move(textures)) {}

    // The outline of the first entry for this hole shape, or none.
    TexturePtr Get(Forms::InternalForms internalForm) const;
    const std::vector<BorderTexture>& Entries() const { return _textures; }

private:
    std::vector<BorderTexture> _textures;
};

}  // namespace Quillo::Walls::Textures
