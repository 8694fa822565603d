#include "render/materials/WallMaterialBinder.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/ColorContrast.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "engine/Transform.h"
#include "engine/texture/SkinPatterns.h"
#include "render/FrameState.h"
#include "render/HoleMask.h"
#include "render/MeshLibrary.h"
#include "render/ProceduralTextures.h"
#include "render/ShaderSources.h"
#include "render/TextureCache.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;

glm::vec4 ColorOr(const Engine::Material& material, const char* name, const glm::vec4& fallback) {
    return material.GetColor(name).value_or(fallback);
}

// The shape of the frame beside a panel on the same wall, if any.
Contract::FrameShape SiblingFrameShape(const Engine::MeshRenderer& panel) {
    const Engine::GameObject* wall = panel.GetGameObject().Parent();
    if (!wall) return Contract::FrameShape::None;
    for (const auto& child : wall->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (const auto* frame = child->GetComponent<Engine::MeshRenderer>()) {
            const auto shape = Contract::FrameShapeOfMesh(frame->Mesh());
            if (shape != Contract::FrameShape::None) return shape;
        }
    }
    return Contract::FrameShape::None;
}

// The figure mesh of the form named after the prefix ("border/Cube" -> "figure/Cube"), when the catalogue holds
// one; none for another name or a form without a figure.
std::optional<std::string> FigureAfter(std::string_view text, std::string_view prefix, const MeshLibrary& meshes) {
    if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
    text.remove_prefix(prefix.size());
    std::string figure = Contract::FigureMeshName(text.substr(0, text.find('/')));
    if (!meshes.Knows(figure)) return std::nullopt;
    return figure;
}

}  // namespace

WallMaterialBinder::WallMaterialBinder(const GlFunctions& gl, bool gles, TextureCache& textures, MeshLibrary& meshes)
    : MaterialBinder(gl, gles, ShaderSources::MeshVertex, ShaderSources::WallFragment),
      _textures(textures),
      _meshes(meshes),
      _defaultSkin(ProceduralTextures::DefaultSkin()) {}

void WallMaterialBinder::Bind(const Engine::MeshRenderer& renderer, const Engine::Material& material,
                              const FrameState& frame) {
    const bool panel = material.Shader() == Contract::ShaderKind::WallPanel;
    // Walls are closed solids: their back faces never show.
    _gl.Enable(GL_CULL_FACE);
    _program.Use();
    BindHole(renderer, material, panel);
    BindSkin(material, panel);
    BindLook(material, frame);
    BindColorBlindOutline(material, panel, frame);
    _program.Set("uBeyond", renderer.GetTransform().Position().z > frame.nextWallZ + BeyondMargin ? BeyondDim : 0.0f);
}

void WallMaterialBinder::BindColorBlindOutline(const Engine::Material& material, bool panel, const FrameState& frame) {
    const bool on = panel && frame.colorBlindHoles;
    _program.Set("uColorBlind", on ? 1 : 0);
    if (!on) return;
    const glm::vec4 skin1 = ColorOr(material, Contract::ColorFirstSkin, {0.9f, 0.9f, 0.95f, 1});
    const glm::vec4 skin2 = ColorOr(material, Contract::ColorSecondSkin, {0.7f, 0.7f, 0.8f, 1});
    const auto outline = Engine::ColorContrast::HoleOutlineFor(glm::vec3(skin1), glm::vec3(skin2));
    _program.Set("uOutlineWall", outline.wallSide);
    _program.Set("uOutlineHole", outline.holeSide);
}

void WallMaterialBinder::BindHole(const Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel) {
    int hasHole = 0;
    if (panel) {
        auto mask = material.GetTexture(Contract::BorderMask);
        if (!mask || mask->width == 0) {
            std::optional<std::string> figure;
            if (mask) figure = FigureAfter(mask->name, Contract::BorderTexturePrefix, _meshes);
            if (!figure) figure = FigureAfter(renderer.Mesh(), Contract::PanelMeshPrefix, _meshes);
            // A form without triangles (None) has no hole.
            mask = figure ? _meshes.HoleMaskOf(*figure) : nullptr;
        }
        hasHole = BindTexture(0, mask, nullptr, false) != 0 ? 1 : 0;
    }
    _program.Set("uMask", 0);
    _program.Set("uHasHole", hasHole);
    _program.Set("uFrameShape", panel ? static_cast<int>(SiblingFrameShape(renderer)) : 0);
    _program.Set("uFrameHalf", Contract::PanelHalfSize);
    _program.Set("uMaskExtent", HoleMask::Extent);
    _program.Set("uMaskBytesPerUnit", HoleMask::BytesPerUnit);
    _program.Set("uHoleMargin", HoleMargin);
    _program.Set("uBorderWidth", BorderWidth);
}

void WallMaterialBinder::BindSkin(const Engine::Material& material, bool panel) {
    auto skin = material.GetTexture(Contract::Skin);
    if (skin && skin->width == 0) skin = SkinPattern(skin->name);
    BindTexture(1, skin, _defaultSkin, true);
    _program.Set("uSkin", 1);
    _program.Set("uSkinScale", 1.0f / 3.0f);
    const glm::vec4 skin1 = ColorOr(material, Contract::ColorFirstSkin, {0.9f, 0.9f, 0.95f, 1});
    const glm::vec4 skin2 = ColorOr(material, Contract::ColorSecondSkin, {0.7f, 0.7f, 0.8f, 1});
    // The frame reads a shade deeper than the panel, so the wall's outline stands out.
    _program.Set("uSkin1", panel ? skin1 : skin2 * 0.85f);
    _program.Set("uSkin2", panel ? skin2 : skin1 * 0.75f);
}

void WallMaterialBinder::BindLook(const Engine::Material& material, const FrameState& frame) {
    _program.Set("uBorder", ColorOr(material, Contract::ColorBorder, {1, 1, 1, 1}));
    _program.Set("uWallColor", ColorOr(material, Contract::ColorWall, {1, 1, 1, 1}));
    _program.Set("uSkyUp", ColorOr(material, Contract::ColorSkyboxUp, frame.skyTop));
    _program.Set("uSkyDown", ColorOr(material, Contract::ColorSkyboxDown, frame.skyBottom));
    _program.Set("uEmission", material.GetFloat(Contract::EmissionPower).value_or(1.0f));
    _program.Set("uNearFade", WallNearFade);
}

std::shared_ptr<const Engine::Texture> WallMaterialBinder::SkinPattern(const std::string& name) {
    const std::string_view text(name);
    if (text.substr(0, Contract::SkinTexturePrefix.size()) != Contract::SkinTexturePrefix) return nullptr;
    if (const auto found = _skinPatterns.find(name); found != _skinPatterns.end()) return found->second;
    const std::string_view rest = text.substr(Contract::SkinTexturePrefix.size());
    const auto slash = rest.find('/');
    const std::string_view part = slash == std::string_view::npos ? Contract::SkinPanelPart : rest.substr(slash + 1);
    // Made the first time a wall wears it and kept: a skin nobody picks costs nothing. A frame is a thin band, so
    // its texture is made at half the panel's size.
    const int size = part == Contract::SkinPanelPart ? FrameSkinSize * 2 : FrameSkinSize;
    auto texture = Engine::SkinPatterns::Make(rest.substr(0, slash), part, size);
    _skinPatterns.emplace(name, texture);
    return texture;
}

GLuint WallMaterialBinder::BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                                       const std::shared_ptr<const Engine::Texture>& fallback, bool repeat) {
    // Uploads bind on the active unit, so the unit is chosen first.
    _gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    GLuint name = _textures.Get(texture, repeat);
    if (!name) name = _textures.Get(fallback, repeat);
    _gl.BindTexture(GL_TEXTURE_2D, name);
    return name;
}

}  // namespace Quillo::Render
