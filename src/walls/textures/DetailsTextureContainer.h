// The textures of one wall skin: the hole panel's, and one for each frame shape.
#pragma once

#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "forms/ExternalForms.h"
#include "walls/textures/ExternalDetailTexture.h"

namespace Quillo::Walls::Textures {

class DetailsTextureContainer {
public:
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    DetailsTextureContainer() = default;
    DetailsTextureContainer(TexturePtr internalTexture, std::vector<ExternalDetailTexture> textures)
        : _internalTexture(std::move(internalTexture)), _textures(std::move(textures)) {}

    // The texture of the first entry for this frame shape, or none.
    TexturePtr GetExternalTexture(Forms::ExternalForms externalForm) const;
    // The hole panel's texture, the same for every hole shape.
    const TexturePtr& GetInternalTexture() const { return _internalTexture; }

private:
    TexturePtr _internalTexture;
    std::vector<ExternalDetailTexture> _textures;
};

}  // namespace Quillo::Walls::Textures
