// One frame shape's texture within a wall skin.
#pragma once

#include <memory>
#include <utility>

#include "engine/Texture.h"
#include "forms/ExternalForms.h"

namespace Quillo::Walls::Textures {

// Ties a frame shape to its shared, read-only texture; the skin's container compares the shape to
// choose the texture. A default-constructed entry has the shape None and a null texture, and
// copying an entry does not duplicate the texture itself.
class ExternalDetailTexture {
public:
    using TexturePtr = std::shared_ptr<const Engine::Texture>;

    ExternalDetailTexture() = default;
    ExternalDetailTexture(Forms::ExternalForms externalForm, TexturePtr texture)
        : _externalForm(externalForm), _externalTexture(std::move(texture)) {}

    Forms::ExternalForms ExternalForm() const { return _externalForm; }
    const TexturePtr& ExternalTexture() const { return _externalTexture; }

private:
    Forms::ExternalForms _externalForm = Forms::ExternalForms::None;
    TexturePtr _externalTexture;
};

}  // namespace Quillo::Walls::Textures
