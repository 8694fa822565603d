/*
 * Looks parameters up in three separate maps, one per value type, without adding an entry on a
 * miss. An absent colour or number comes back as an empty optional, an absent texture as null.
 */
#include "engine/Material.h"

namespace Quillo::Engine {

std::optional<glm::vec4> Material::GetColor(const std::string& name) const {
    const auto it = _colors.find(name);
    if (it == _colors.end()) return std::nullopt;
    return it->second;
}

std::optional<float> Material::GetFloat(const std::string& name) const {
    const auto it = _floats.find(name);
    if (it == _floats.end()) return std::nullopt;
    return it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& name) const {
    const auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

}  // namespace Quillo::Engine
