// Draws a named procedural mesh with a material; the renderer gets its own material instance on first use.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace Quillo::Engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::string mesh, std::shared_ptr<Material> sharedMaterial)
        : _mesh(std::move(mesh)), _sharedMaterial(std::move(sharedMaterial)) {}

    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    // The material shared with other renderers (what the template was authored with).
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own instance: copied from the shared material on first use, so changing it
    // never changes another renderer.
    Material& GetMaterial();
    // What is drawn: the own instance once made, the shared material before that.
    const Material* DrawnMaterial() const;
    bool HasOwnMaterial() const { return _ownMaterial != nullptr; }

    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

private:
    std::string _mesh;
    std::shared_ptr<Material> _sharedMaterial;
    std::unique_ptr<Material> _ownMaterial;
    bool _visible = true;
};

}  // namespace Quillo::Engine
