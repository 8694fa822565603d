// The outline texture drawn around a hole of one shape.
#pragma once

#include <memory>
#include <utility>

#include "engine/Texture.h"
#include "forms/InternalForms.h"

namespace Quillo::Walls::Textures {

// Pairs a hole shape with a shared, read-only outline texture, so that a list of such pairs can be
// searched by shape. A default-constructed pair has the shape None and a null texture, and copies
// share one texture object.
class BorderTexture {
public:
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    BorderTexture() = default;
    BorderTexture(Forms::InternalForms internalForm, TexturePtr texture)
        : _internalForm(internalForm), _texture(std::move(texture)) {}

    Forms::InternalForms InternalForm() const { return _internalForm; }
    const TexturePtr& Texture() const { return _texture; }

private:
    Forms::InternalForms _internalForm = Forms::InternalForms::None;
    TexturePtr _texture;
};

}  // namespace Quillo::Walls::Textures
