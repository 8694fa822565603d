// The names and sizes the game and the renderer share: meshes, textures, material parameters, shader kinds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Quillo::Engine::RenderContract {

// What a material is drawn with; the renderer binds one kind of material per value.
enum class ShaderKind {
    Standard,     // lit in ColorShape (or Color)
    FigureShard,  // a figure's piece: lit in ColorShape
    WallPanel,    // a wall's hole panel: skin, hole mask and outline
    WallFrame,    // the frame around a panel: skin only
    Ring,         // a glowing ring, added on top
    Skybox,       // the sky's two colours (RenderSettings)
    Particle,     // a particle system's particles
    Trail,        // a particle system's trails
};

// Mesh names. "panel/<Form>" a hole panel, "frame/<Shape>" a frame, "figure/<Form>" a whole figure,
// "shard/<Form>/<i>" the piece of the form's figure nearest its i-th shard box.
inline constexpr std::string_view PanelMeshPrefix = "panel/";
inline constexpr std::string_view FrameMeshPrefix = "frame/";
inline constexpr std::string_view FigureMeshPrefix = "figure/";
inline constexpr std::string_view ShardMeshPrefix = "shard/";
// A flat square the ring shader draws its ring in.
inline constexpr std::string_view RingMesh = "ring";
// A stand-in small box.
inline constexpr std::string_view FigureShardMesh = "FigureShard";

inline std::string PanelMeshName(std::string_view form) { return std::string(PanelMeshPrefix) + std::string(form); }
inline std::string FrameMeshName(std::string_view shape) { return std::string(FrameMeshPrefix) + std::string(shape); }
inline std::string FigureMeshName(std::string_view form) { return std::string(FigureMeshPrefix) + std::string(form); }
inline std::string ShardMeshName(std::string_view form, std::size_t shard) {
    return std::string(ShardMeshPrefix) + std::string(form) + "/" + std::to_string(shard);
}

// The frame shapes the renderer draws, as the wall shader numbers them (0: no frame).
enum class FrameShape { None = 0, Rectangle = 1, Rhombus = 2, Circle = 3 };
inline constexpr std::string_view FrameShapeNames[] = {"", "Rectangle", "Rhombus", "Circle"};
// The shape of a frame mesh's name; None for any other mesh.
inline FrameShape FrameShapeOfMesh(std::string_view mesh) {
    if (mesh.substr(0, FrameMeshPrefix.size()) != FrameMeshPrefix) return FrameShape::None;
    mesh.remove_prefix(FrameMeshPrefix.size());
    for (int shape = 1; shape <= 3; ++shape)
        if (mesh == FrameShapeNames[shape]) return static_cast<FrameShape>(shape);
    return FrameShape::None;
}

// Texture names. "border/<Form>": a hole's outline mask, which the renderer makes from the form's mesh
// when the texture comes without pixels. "skin/Default/<part>": the fallback skin of a panel or a frame.
inline constexpr std::string_view BorderTexturePrefix = "border/";
inline constexpr std::string_view DefaultSkinPrefix = "skin/Default/";
inline std::string BorderTextureName(std::string_view form) {
    return std::string(BorderTexturePrefix) + std::string(form);
}
inline std::string DefaultSkinName(std::string_view part) { return std::string(DefaultSkinPrefix) + std::string(part); }
// "skin/<Skin>/<part>": a wall skin's texture, the part "panel" or a frame shape; the renderer makes its pixels
// from the skin's pattern when the texture comes without them.
inline constexpr std::string_view SkinTexturePrefix = "skin/";
inline constexpr std::string_view SkinPanelPart = "panel";
inline std::string SkinTextureName(std::string_view skin, std::string_view part) {
    return std::string(SkinTexturePrefix) + std::string(skin) + "/" + std::string(part);
}

// Material parameters. Figures and the standard shader:
inline constexpr const char* ColorShape = "COLOR_SHAPE";
inline constexpr const char* Color = "COLOR";
// Wall panels and frames:
inline constexpr const char* BorderMask = "BORDER_MASK";
inline constexpr const char* Skin = "SKIN";
inline constexpr const char* ColorBorder = "COLOR_BORDER";
inline constexpr const char* ColorFirstSkin = "COLOR_WALL_COLOR_1_SKIN";
inline constexpr const char* ColorSecondSkin = "COLOR_2_SKIN";
inline constexpr const char* ColorWall = "COLOR_WALL";
inline constexpr const char* ColorSkyboxUp = "COLOR_SKYBOX_UP";
inline constexpr const char* ColorSkyboxDown = "COLOR_SKYBOX_DOWN";
inline constexpr const char* EmissionPower = "EMI_POWER";
// Rings:
inline constexpr const char* ImpulseColor = "IMPULSE_COLOR";
inline constexpr const char* RingSize = "SIZE_O";
inline constexpr const char* RingThickness = "SIZE_O_THICC";

// A hole panel is a square slab 2 * PanelHalfSize across and PanelThickness deep; its frame sits around it.
inline constexpr float PanelHalfSize = 3.0f;
inline constexpr float PanelThickness = 0.2f;

}  // namespace Quillo::Engine::RenderContract
