// The meshes the scene's renderers name, uploaded on first use from the mesh catalogue or made here, and the hole
// masks cut from the catalogue's meshes.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/RenderContract.h"
#include "engine/StartupCache.h"
#include "engine/Texture.h"
#include "engine/mesh/MeshCatalogue.h"
#include "render/GlFunctions.h"
#include "render/GlMesh.h"

namespace Quillo::Render {

class MeshLibrary {
public:
    explicit MeshLibrary(const GlFunctions& gl) : _gl(gl) {}

    // The meshes the game made ("figure/Cube", "shard/Cube/3", ...), shared with whoever made them; none
    // until given.
    void UseCatalogue(std::shared_ptr<Engine::MeshCatalogue> catalogue);
    // The uploaded mesh of a contract name ("panel/Cube", "frame/Circle", or one of the catalogue's); none for a
    // name neither the renderer nor the catalogue can make, which is warned about once.
    const GlMesh* Named(const std::string& name);
    // Where hole masks are kept between games; without one they are built each game.
    void UseCache(std::shared_ptr<const Engine::StartupCache> cache) { _cache = std::move(cache); }
    // Whether the catalogue holds a mesh of this name.
    bool Knows(std::string_view name) const { return _catalogue && _catalogue->Contains(name); }
    // The hole mask of a figure mesh ("figure/<Form>", named "border/<Form>"), built on first request; none for
    // a mesh the catalogue does not hold or one without triangles.
    std::shared_ptr<const Engine::Texture> HoleMaskOf(const std::string& figureMesh);

    // A panel as it is drawn: the part outside its hole's square, out to the inner edge of the frame beside it,
    // and the hole's square; made on first use.
    const GlMesh& PanelOutside(Engine::RenderContract::FrameShape shape);
    const GlMesh& PanelHoleSquare(Engine::RenderContract::FrameShape shape);

private:
    const GlFunctions& _gl;
    std::shared_ptr<Engine::MeshCatalogue> _catalogue;
    std::shared_ptr<const Engine::StartupCache> _cache;
    std::map<std::string, std::unique_ptr<GlMesh>> _meshes;
    std::map<std::string, bool> _unknownMeshes;
    std::map<std::string, std::shared_ptr<const Engine::Texture>, std::less<>> _holeMasks;
    std::array<std::unique_ptr<GlMesh>, std::size(Engine::RenderContract::FrameShapeNames)> _panelOutsides;
    std::array<std::unique_ptr<GlMesh>, std::size(Engine::RenderContract::FrameShapeNames)> _panelHoleSquares;
};

}  // namespace Quillo::Render
