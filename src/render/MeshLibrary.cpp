#include "render/MeshLibrary.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/RenderContract.h"
#include "engine/mesh/MeshPrimitives.h"
#include "render/HoleMask.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;
using Engine::MeshData;
using Engine::MeshPrimitives;

constexpr float FrameDepth = 0.5f;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::vector<glm::vec2> Loop(int count, float radius, float phase) {
    std::vector<glm::vec2> loop;
    for (int i = 0; i < count; ++i) {
        const float angle =
            phase + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        loop.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return loop;
}

std::vector<glm::vec2> Square(float half) { return {{half, half}, {-half, half}, {-half, -half}, {half, -half}}; }

MeshData FrameMesh(std::string_view mesh) {
    const float inner = Contract::PanelHalfSize;
    switch (Contract::FrameShapeOfMesh(mesh)) {
        case Contract::FrameShape::Rhombus:
            return MeshPrimitives::ExtrudeRing(Loop(4, inner + 0.5f, 0.0f), Loop(4, inner, 0.0f), FrameDepth);
        case Contract::FrameShape::Circle:
            return MeshPrimitives::ExtrudeRing(Loop(96, inner + 0.35f, 0.0f), Loop(96, inner, 0.0f), FrameDepth);
        default: return MeshPrimitives::ExtrudeRing(Square(inner + 0.35f), Square(inner), FrameDepth);
    }
}

}  // namespace

void MeshLibrary::UseCatalogue(std::shared_ptr<Engine::MeshCatalogue> catalogue) {
    _catalogue = std::move(catalogue);
    _unknownMeshes.clear();
}

std::shared_ptr<const Engine::Texture> MeshLibrary::HoleMaskOf(const std::string& figureMesh) {
    if (const auto found = _holeMasks.find(figureMesh); found != _holeMasks.end()) return found->second;
    const MeshData* mesh = _catalogue ? _catalogue->Find(figureMesh) : nullptr;
    if (!mesh || mesh->indices.empty()) return nullptr;
    std::string_view form(figureMesh);
    if (StartsWith(form, Contract::FigureMeshPrefix)) form.remove_prefix(Contract::FigureMeshPrefix.size());
    auto& mask = _holeMasks[figureMesh];
    mask = _cache ? HoleMask::Build(*mesh, Contract::BorderTextureName(form), *_cache)
                  : HoleMask::Build(*mesh, Contract::BorderTextureName(form));
    return mask;
}

const GlMesh* MeshLibrary::Named(const std::string& name) {
    if (const auto found = _meshes.find(name); found != _meshes.end()) return found->second.get();
    if (_unknownMeshes.contains(name)) return nullptr;
    std::optional<MeshData> data;
    const std::string_view view(name);
    if (StartsWith(view, Contract::PanelMeshPrefix)) {
        const float size = 2 * Contract::PanelHalfSize;
        data = MeshPrimitives::Box({0, 0, 0}, {size, size, Contract::PanelThickness});
    } else if (StartsWith(view, Contract::FrameMeshPrefix)) {
        data = FrameMesh(view);
    } else if (view == Contract::RingMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, {8.0f, 8.0f, 0.0f});
    } else if (view == Contract::FigureShardMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, glm::vec3(0.5f));
    }
    // The game's own meshes are uploaded from the catalogue where they lie.
    const MeshData* source = data ? &*data : (_catalogue ? _catalogue->Find(view) : nullptr);
    if (!source) {
        Engine::Log::Warning("renderer: no mesh named '" + name + "'; its renderers are not drawn");
        _unknownMeshes.emplace(name, true);
        return nullptr;
    }
    auto& slot = _meshes[name];
    slot = std::make_unique<GlMesh>(_gl, *source);
    return slot.get();
}

}  // namespace Quillo::Render
