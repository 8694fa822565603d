// The meshes the scene's renderers name, uploaded on first use, and the forms' meshes and hole masks behind them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "forms/InternalForms.h"
#include "render/FormMeshes.h"
#include "render/GlFunctions.h"
#include "render/GlMesh.h"

namespace Quillo::Render {

class MeshLibrary {
public:
    explicit MeshLibrary(const GlFunctions& gl) : _gl(gl) {}

    // The uploaded mesh of a contract name ("panel/Cube", "frame/Circle", "shard/Cube/3", ...); none for a
    // name the renderer cannot make, which is warned about once.
    const GlMesh* Named(const std::string& name);
    // The hole mask of a form, built on first request.
    std::shared_ptr<const Engine::Texture> HoleMaskOf(Forms::InternalForms form);
    FormMeshes& Meshes() { return _formMeshes; }

private:
    const GlFunctions& _gl;
    FormMeshes _formMeshes;
    std::map<std::string, std::unique_ptr<GlMesh>> _meshes;
    std::map<std::string, bool> _unknownMeshes;
    std::map<Forms::InternalForms, std::shared_ptr<const Engine::Texture>> _holeMasks;
};

}  // namespace Quillo::Render
