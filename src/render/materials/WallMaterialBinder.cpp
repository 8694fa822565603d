/*
 * Draws wall panels and their frames with three programs: plain, plain with a fade near the
 * camera, and one that cuts the hole. Draw packs the model matrix and the colours into one array
 * of vectors, sent as uWall, and splits a panel into the part outside the hole's square and the
 * square itself. BeginFrame has to run before a frame's first Draw: it advances the counter by
 * which each program takes its per-frame uniforms once, and it forgets the texture bindings that
 * BindTexture would otherwise skip repeating.
 */
#include "render/materials/WallMaterialBinder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ColorContrast.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderContract.h"
#include "engine/Transform.h"
#include "engine/texture/SkinPatterns.h"
#include "render/FrameState.h"
#include "render/GlMesh.h"
#include "render/HoleMask.h"
#include "render/MeshLibrary.h"
#include "render/ProceduralTextures.h"
#include "render/ShaderSources.h"
#include "render/TextureCache.h"

namespace Quillo::Render {

namespace {

namespace Contract = Engine::RenderContract;

// Prepare gives these units to the samplers and BindTexture uses them as indexes into
// _boundTextures, so they must stay within that array.
constexpr int MaskUnit = 0;
constexpr int SkinUnit = 1;
// The skin repeats every three panel units.
constexpr float SkinScale = 1.0f / 3.0f;

glm::vec4 ColorOr(const Engine::Material& material, const char* name, const glm::vec4& fallback) {
    return material.GetColor(name).value_or(fallback);
}

// A float as a GLSL literal (ES has no implicit int to float, so "4" would not do).
std::string GlslFloat(float value) {
    char text[32];
    // Nine significant digits are enough to give back the same float: 1/3 becomes 0.333333343.
    std::snprintf(text, sizeof(text), "%.9g", static_cast<double>(value));
    std::string literal(text);
    // A whole number prints without a point, so 4 comes out as "4" and becomes "4.0"; a text with
    // an exponent, such as 1e+10, is a float literal already.
    if (literal.find_first_of(".e") == std::string::npos) literal += ".0";
    return literal;
}

// The shaders get the C++ constants as defines, so the two sides cannot drift apart. The vector
// count sizes the data sent as uWall, so it has to match the span that Draw passes to the program.
std::vector<std::string> WallDefines(int vectors, bool nearFade) {
    std::vector<std::string> defines = {"WALL_VECTORS " + std::to_string(vectors),
                                        "SKIN_SCALE " + GlslFloat(SkinScale),
                                        "MASK_EXTENT " + GlslFloat(HoleMask::Extent),
                                        "MASK_BYTES_PER_UNIT " + GlslFloat(HoleMask::BytesPerUnit),
                                        "HOLE_MARGIN " + GlslFloat(WallMaterialBinder::HoleMargin),
                                        "BORDER_WIDTH " + GlslFloat(WallMaterialBinder::BorderWidth)};
    if (nearFade) defines.push_back("NEAR_FADE " + GlslFloat(WallMaterialBinder::WallNearFade));
    return defines;
}

// The shape of the frame beside a panel on the same wall, if any.
Contract::FrameShape SiblingFrameShape(const Engine::MeshRenderer& panel) {
    const Engine::GameObject* wall = panel.GetGameObject().Parent();
    if (!wall) return Contract::FrameShape::None;
    for (const auto& child : wall->Children()) {
        // An inactive frame must not decide how the panel is split; the first active child with a
        // frame mesh does.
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
    // Only the part up to the next slash names the form, so "border/Cube/x" gives Cube too;
    // without a slash the whole rest is taken.
    std::string figure = Contract::FigureMeshName(text.substr(0, text.find('/')));
    if (!meshes.Knows(figure)) return std::nullopt;
    return figure;
}

// The distance from a point to the nearest point of a mesh's bounding box placed by a model matrix.
float DistanceToBounds(const GlMesh& mesh, const glm::mat4& model, const glm::vec3& point) {
    glm::vec3 low(std::numeric_limits<float>::max());
    glm::vec3 high(std::numeric_limits<float>::lowest());
    // The counter's bits choose the corner: 5 is binary 101, so maximum x, minimum y, maximum z.
    // All eight are transformed because a rotation can make any of them the extreme one.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local((corner & 1) ? mesh.BoundsMax().x : mesh.BoundsMin().x,
                              (corner & 2) ? mesh.BoundsMax().y : mesh.BoundsMin().y,
                              (corner & 4) ? mesh.BoundsMax().z : mesh.BoundsMin().z);
        const glm::vec3 world(model * glm::vec4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    // A point inside the box is its own nearest point and gives 0. The box is aligned to the
    // world's axes, so around a turned mesh it is roomier and the distance can come out too short,
    // never too long.
    return glm::distance(point, glm::clamp(point, low, high));
}

}  // namespace

// The hole program has the near fade built in at any distance, so only the plain program comes in
// two variants for PlainFor to choose from.
WallMaterialBinder::WallMaterialBinder(const GlFunctions& gl, bool gles, TextureCache& textures, MeshLibrary& meshes)
    : _gl(gl),
      _textures(textures),
      _meshes(meshes),
      _plain{ShaderProgram(gl, gles, ShaderSources::WallVertex, ShaderSources::WallPlainFragment,
                           WallDefines(PlainVectors, false))},
      _plainNearFade{ShaderProgram(gl, gles, ShaderSources::WallVertex, ShaderSources::WallPlainFragment,
                                   WallDefines(PlainVectors, true))},
      _hole{ShaderProgram(gl, gles, ShaderSources::WallVertex, ShaderSources::WallHoleFragment,
                          WallDefines(HoleVectors, true))},
      _defaultSkin(ProceduralTextures::DefaultSkin()) {}

void WallMaterialBinder::BeginFrame(const FrameState& /*frame*/) {
    ++_frame;
    // Other drawing may have changed the active unit and its textures since the last frame. No
    // unit is -1, so the first BindTexture has to select one.
    _activeUnit = -1;
    _boundTextures = {};
}

ShaderProgram& WallMaterialBinder::Prepare(Program& program, const FrameState& frame) {
    ShaderProgram& shader = program.program;
    shader.Use();
    // A program keeps its uniforms while others are in use, so the values shared by the whole
    // frame are sent only on its first use in that frame.
    if (program.frame == _frame) return shader;
    program.frame = _frame;
    shader.Set("uViewProjection", frame.viewProjection);
    shader.Set("uCameraPos", frame.cameraPosition);
    shader.Set("uLightDir", frame.lightDirection);
    shader.Set("uFog", frame.fog);
    // The haze is the sky at the pixel mixed a third of the way towards the fog colour.
    shader.Set("uHazeTop", glm::mix(frame.skyTop, frame.fogColor, 0.35f));
    shader.Set("uHazeBottom", glm::mix(frame.skyBottom, frame.fogColor, 0.35f));
    const Viewport& viewport = frame.viewport;
    shader.Set("uViewport", glm::vec4(viewport.x, viewport.y, viewport.width, viewport.height));
    shader.Set("uMask", MaskUnit);
    shader.Set("uSkin", SkinUnit);
    return shader;
}

// Chooses by the camera's distance to the mesh's box. Since that distance errs on the short side,
// a turned wall may get the fading variant early but not late.
WallMaterialBinder::Program& WallMaterialBinder::PlainFor(const GlMesh& mesh, const glm::mat4& model,
                                                          const FrameState& frame) {
    return DistanceToBounds(mesh, model, frame.cameraPosition) < WallNearFade ? _plainNearFade : _plain;
}

// Draws one frame or panel and returns the number of mesh draws it took: 1 for a frame, 2 for a
// panel with or without a hole.
int WallMaterialBinder::Draw(const MeshDraw& draw, const FrameState& frame) {
    const Engine::MeshRenderer& renderer = *draw.renderer;
    const Engine::Material& material = *draw.material;
    const bool panel = material.Shader() == Contract::ShaderKind::WallPanel;
    const glm::mat4 model = renderer.GetTransform().LocalToWorldMatrix();
    WallVectors vectors{};
    // glm indexes by column first, so this gathers the top three rows, with the translation in w:
    // an unrotated wall moved to z = 12 has (0, 0, 1, 12) in the third. The last row of an affine
    // matrix is constant and is left out.
    for (int row = 0; row < 3; ++row)
        vectors[row] = glm::vec4(model[0][row], model[1][row], model[2][row], model[3][row]);
    // Fills entries 3 to 6, after the matrix rows. Entries from 7 on concern the hole alone and
    // are set by SetOutline.
    BindLook(renderer, material, panel, frame, vectors);
    const std::span<const glm::vec4> plainVectors(vectors.data(), PlainVectors);
    if (!panel) {
        Prepare(PlainFor(*draw.mesh, model, frame), frame).Set("uWall", plainVectors);
        draw.mesh->Draw();
        return 1;
    }
    // The hole, its outline and its colour-blind line lie inside the hole's square: outside it the panel needs no
    // mask, so it is drawn without discarding and hides what lies behind it before that is shaded.
    const Contract::FrameShape shape = SiblingFrameShape(renderer);
    const GlMesh& outside = _meshes.PanelOutside(shape);
    const GlMesh& square = _meshes.PanelHoleSquare(shape);
    Program& plain = PlainFor(outside, model, frame);
    Prepare(plain, frame).Set("uWall", plainVectors);
    outside.Draw();
    // With no mask to bind, the plain program and the vectors already sent serve the square as
    // well, so the panel comes out whole.
    if (!BindHole(renderer, material)) {
        square.Draw();
        return 2;
    }
    SetOutline(material, frame, vectors);
    Prepare(_hole, frame).Set("uWall", std::span<const glm::vec4>(vectors));
    square.Draw();
    return 2;
}

void WallMaterialBinder::SetOutline(const Engine::Material& material, const FrameState& frame,
                                    WallVectors& vectors) const {
    // A power of 1 or less, or none given, means no glow. A power of 3 gives a glow of 2, which
    // brightens the border by 1 + 0.05 * 2 = 1.1.
    const float glow = std::max(material.GetFloat(Contract::EmissionPower).value_or(1.0f) - 1.0f, 0.0f);
    const glm::vec4 border = ColorOr(material, Contract::ColorBorder, {1, 1, 1, 1});
    // The w component switches the colour-blind line on; when it is 0, entries 8 and 9 keep the
    // zeros Draw started them with.
    vectors[7] = glm::vec4(glm::vec3(border) * (1.0f + 0.05f * glow), frame.colorBlindHoles ? 1.0f : 0.0f);
    if (!frame.colorBlindHoles) return;
    // These fallbacks have to match those in BindLook, or the outline would be chosen against
    // colours the panel does not wear.
    const glm::vec4 skin1 = ColorOr(material, Contract::ColorFirstSkin, {0.9f, 0.9f, 0.95f, 1});
    const glm::vec4 skin2 = ColorOr(material, Contract::ColorSecondSkin, {0.7f, 0.7f, 0.8f, 1});
    const auto outline = Engine::ColorContrast::HoleOutlineFor(glm::vec3(skin1), glm::vec3(skin2));
    vectors[8] = glm::vec4(outline.wallSide, 1.0f);
    vectors[9] = glm::vec4(outline.holeSide, 1.0f);
}

bool WallMaterialBinder::BindHole(const Engine::MeshRenderer& renderer, const Engine::Material& material) {
    auto mask = material.GetTexture(Contract::BorderMask);
    // A mask of zero width has no pixels and only its name counts. The form is sought in that name
    // first, then in the panel's mesh name, which also serves a material without a mask.
    if (!mask || mask->width == 0) {
        std::optional<std::string> figure;
        if (mask) figure = FigureAfter(mask->name, Contract::BorderTexturePrefix, _meshes);
        if (!figure) figure = FigureAfter(renderer.Mesh(), Contract::PanelMeshPrefix, _meshes);
        // A form without triangles (None) has no hole.
        mask = figure ? _meshes.HoleMaskOf(*figure) : nullptr;
    }
    // False tells Draw to fill the square with the plain program.
    return mask && BindTexture(MaskUnit, mask, nullptr, false) != 0;
}

void WallMaterialBinder::BindLook(const Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel,
                                  const FrameState& frame, WallVectors& vectors) {
    auto skin = material.GetTexture(Contract::Skin);
    // A skin of zero width is only a name for a pattern to generate; a name without the skin
    // prefix gives null, and the default skin is the fallback.
    if (skin && skin->width == 0) skin = SkinPattern(skin->name);
    BindTexture(SkinUnit, skin, _defaultSkin, true);
    const glm::vec4 skin1 = ColorOr(material, Contract::ColorFirstSkin, {0.9f, 0.9f, 0.95f, 1});
    const glm::vec4 skin2 = ColorOr(material, Contract::ColorSecondSkin, {0.7f, 0.7f, 0.8f, 1});
    const glm::vec4 wall = ColorOr(material, Contract::ColorWall, {1, 1, 1, 1});
    // The frame reads a shade deeper than the panel, so the wall's outline stands out.
    vectors[3] = (panel ? skin1 : skin2 * 0.85f) * wall;
    // A frame wears the panel's two skin colours swapped and darkened: with white skins and a
    // white wall it gets 0.85 and 0.75.
    vectors[4] = (panel ? skin2 : skin1 * 0.75f) * wall;
    const float glow = std::max(material.GetFloat(Contract::EmissionPower).value_or(1.0f) - 1.0f, 0.0f);
    // Walls whose z lies more than BeyondMargin past the next wall are dimmed; the amount travels
    // in the w of entry 6, as the glow does in that of entry 5.
    const float beyond = renderer.GetTransform().Position().z > frame.nextWallZ + BeyondMargin ? BeyondDim : 0.0f;
    vectors[5] = glm::vec4(glm::vec3(ColorOr(material, Contract::ColorSkyboxUp, frame.skyTop)), glow);
    vectors[6] = glm::vec4(glm::vec3(ColorOr(material, Contract::ColorSkyboxDown, frame.skyBottom)), beyond);
}

std::shared_ptr<const Engine::Texture> WallMaterialBinder::SkinPattern(const std::string& name) {
    const std::string_view text(name);
    if (text.substr(0, Contract::SkinTexturePrefix.size()) != Contract::SkinTexturePrefix) return nullptr;
    // The key is the full name with its part, so the panel and frame textures of one skin are kept
    // apart.
    if (const auto found = _skinPatterns.find(name); found != _skinPatterns.end()) return found->second;
    const std::string_view rest = text.substr(Contract::SkinTexturePrefix.size());
    const auto slash = rest.find('/');
    // A name with no slash after the skin means the panel's part.
    const std::string_view part = slash == std::string_view::npos ? Contract::SkinPanelPart : rest.substr(slash + 1);
    // Made the first time a wall wears it and kept: a skin nobody picks costs nothing. A frame is a thin band, so
    // its texture is made at half the panel's size.
    const int size = part == Contract::SkinPanelPart ? FrameSkinSize * 2 : FrameSkinSize;
    auto texture = Engine::SkinPatterns::Make(rest.substr(0, slash), part, size);
    _skinPatterns.emplace(name, texture);
    return texture;
}

// Puts the texture on the unit, or the fallback when the cache gives 0 for it, and returns the
// name bound, which is 0 when neither is to be had.
GLuint WallMaterialBinder::BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                                       const std::shared_ptr<const Engine::Texture>& fallback, bool repeat) {
    // Uploads bind on the active unit, so the unit is chosen first; an upload leaves the texture bound there.
    if (_activeUnit != unit) {
        _gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        _activeUnit = unit;
    }
    GLuint name = _textures.Get(texture, repeat);
    if (!name) name = _textures.Get(fallback, repeat);
    auto& bound = _boundTextures.at(static_cast<std::size_t>(unit));
    // Neighbouring walls often share a skin or a mask, and a texture already on the unit is not
    // bound again.
    if (bound != name) {
        _gl.BindTexture(GL_TEXTURE_2D, name);
        bound = name;
    }
    return name;
}

}  // namespace Quillo::Render
