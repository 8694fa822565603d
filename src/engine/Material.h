// A material: a shader kind with colour, number and texture parameters addressed by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/RenderContract.h"
#include "engine/Texture.h"

namespace Quillo::Engine {

// Copying a material copies the three maps but shares the textures, which are held by pointer to
// const. MeshRenderer::GetMaterial depends on this: changing the copy's parameters leaves the
// source alone.
class Material {
public:
    using ShaderKind = RenderContract::ShaderKind;

    Material() = default;
    explicit Material(ShaderKind shader) : _shader(shader) {}

    ShaderKind Shader() const { return _shader; }

    void SetColor(const std::string& name, const glm::vec4& color) { _colors[name] = color; }
    std::optional<glm::vec4> GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    std::optional<float> GetFloat(const std::string& name) const;
    // A null texture is stored like any other value: GetTexture then gives the same null as for a
    // name never set, while Textures() still lists the entry.
    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
        _textures[name] = std::move(texture);
    }
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;

    // A view of the live map, not a copy: later SetColor calls show through it, and it must not
    // outlive the material.
    const std::map<std::string, glm::vec4>& Colors() const { return _colors; }
    const std::map<std::string, float>& Floats() const { return _floats; }
    const std::map<std::string, std::shared_ptr<const Texture>>& Textures() const { return _textures; }

private:
    ShaderKind _shader = ShaderKind::Standard;
    std::map<std::string, glm::vec4> _colors;
    std::map<std::string, float> _floats;
    std::map<std::string, std::shared_ptr<const Texture>> _textures;
};

}  // namespace Quillo::Engine
