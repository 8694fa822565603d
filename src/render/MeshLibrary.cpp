#include "render/MeshLibrary.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/RenderContract.h"
#include "render/HoleMask.h"
#include "render/MeshPrimitives.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;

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

std::optional<Forms::InternalForms> FormAfter(std::string_view text, std::string_view prefix) {
    if (!StartsWith(text, prefix)) return std::nullopt;
    text.remove_prefix(prefix.size());
    return Forms::InternalFormFromString(text.substr(0, text.find('/')));
}

}  // namespace

std::shared_ptr<const Engine::Texture> MeshLibrary::HoleMaskOf(Forms::InternalForms form) {
    auto& mask = _holeMasks[form];
    if (!mask) mask = HoleMask::Build(_formMeshes.Whole(form), Contract::BorderTextureName(Forms::ToString(form)));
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
    } else if (StartsWith(view, Contract::ShardMeshPrefix)) {
        const auto form = FormAfter(view, Contract::ShardMeshPrefix);
        const auto slash = view.rfind('/');
        if (form && slash != std::string_view::npos) {
            const auto index = static_cast<std::size_t>(std::atoi(std::string(view.substr(slash + 1)).c_str()));
            if (const MeshData* piece = _formMeshes.Shard(*form, index)) data = *piece;
        }
    } else if (StartsWith(view, Contract::FigureMeshPrefix)) {
        if (const auto form = FormAfter(view, Contract::FigureMeshPrefix)) data = _formMeshes.Whole(*form);
    } else if (view == Contract::RingMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, {8.0f, 8.0f, 0.0f});
    } else if (view == Contract::FigureShardMesh) {
        data = MeshPrimitives::Box({0, 0, 0}, glm::vec3(0.5f));
    }
    if (!data) {
        Engine::Log::Warning("renderer: no mesh named '" + name + "'; its renderers are not drawn");
        _unknownMeshes.emplace(name, true);
        return nullptr;
    }
    auto& slot = _meshes[name];
    slot = std::make_unique<GlMesh>(_gl, *data);
    return slot.get();
}

}  // namespace Quillo::Render
