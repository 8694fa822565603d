/*
 * Looks up GPU meshes and hole masks by name or frame shape, making each on first request and
 * keeping it in a map or array slot for later calls. Named meshes are either built here from
 * primitives or taken from the catalogue. Masks need the catalogue too, and go through the startup
 * cache when one has been given.
 */
#include "render/MeshLibrary.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/RenderContract.h"
#include "engine/mesh/MeshPrimitives.h"
#include "render/HoleMask.h"
#include "render/PanelMeshes.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;
using Engine::MeshData;
using Engine::MeshPrimitives;

// A text shorter than the prefix is safe: substr stops at its end, and the comparison then fails.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

void MeshLibrary::UseCatalogue(std::shared_ptr<Engine::MeshCatalogue> catalogue) {
    _catalogue = std::move(catalogue);
    // A name that failed before may be in the new catalogue, so it gets another try.
    _unknownMeshes.clear();
}

std::shared_ptr<const Engine::Texture> MeshLibrary::HoleMaskOf(const std::string& figureMesh) {
    if (const auto found = _holeMasks.find(figureMesh); found != _holeMasks.end()) return found->second;
    const MeshData* mesh = _catalogue ? _catalogue->Find(figureMesh) : nullptr;
    // Nothing is stored on this path, so a later request looks in the catalogue again.
    if (!mesh || mesh->indices.empty()) return nullptr;
    std::string_view form(figureMesh);
    // "figure/Cube" becomes "Cube", from which the border texture's name is made.
    if (StartsWith(form, Contract::FigureMeshPrefix)) form.remove_prefix(Contract::FigureMeshPrefix.size());
    auto& mask = _holeMasks[figureMesh];
    mask = _cache ? HoleMask::Build(*mesh, Contract::BorderTextureName(form), *_cache)
                  : HoleMask::Build(*mesh, Contract::BorderTextureName(form));
    return mask;
}

const GlMesh& MeshLibrary::PanelOutside(Contract::FrameShape shape) {
    // The shape's numeric value is the index; at() throws if it lies outside the array.
    auto& slot = _panelOutsides.at(static_cast<std::size_t>(shape));
    if (!slot) slot = std::make_unique<GlMesh>(_gl, PanelMeshes::Outside(shape));
    return *slot;
}

const GlMesh& MeshLibrary::PanelHoleSquare(Contract::FrameShape shape) {
    auto& slot = _panelHoleSquares.at(static_cast<std::size_t>(shape));
    if (!slot) slot = std::make_unique<GlMesh>(_gl, PanelMeshes::HoleSquare(shape));
    return *slot;
}

const GlMesh* MeshLibrary::Named(const std::string& name) {
    if (const auto found = _meshes.find(name); found != _meshes.end()) return found->second.get();
    if (_unknownMeshes.contains(name)) return nullptr;
    // Declared outside the branches because source may point into it until the upload. A name
    // matched below never reaches the catalogue.
    std::optional<MeshData> data;
    const std::string_view view(name);
    if (StartsWith(view, Contract::PanelMeshPrefix)) {
        const float size = 2 * Contract::PanelHalfSize;
        data = MeshPrimitives::Box({0, 0, 0}, {size, size, Contract::PanelThickness});
    } else if (StartsWith(view, Contract::FrameMeshPrefix)) {
        data = PanelMeshes::Frame(Contract::FrameShapeOfMesh(view));
    } else if (view == Contract::RingMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, {8.0f, 8.0f, 0.0f});
    } else if (view == Contract::FigureShardMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, glm::vec3(0.5f));
    }
    // The game's own meshes are uploaded from the catalogue where they lie.
    const MeshData* source = data ? &*data : (_catalogue ? _catalogue->Find(view) : nullptr);
    if (!source) {
        Engine::Log::Warning("renderer: no mesh named '" + name + "'; its renderers are not drawn");
        // Only the key matters; it silences further lookups and warnings until UseCatalogue clears
        // it.
        _unknownMeshes.emplace(name, true);
        return nullptr;
    }
    auto& slot = _meshes[name];
    slot = std::make_unique<GlMesh>(_gl, *source);
    return slot.get();
}

}  // namespace Quillo::Render
