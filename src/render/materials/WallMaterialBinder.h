// Binds the wall materials (hole panels and their frames): the hole, the skin and the palette's look.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Texture.h"
#include "render/materials/MaterialBinder.h"

namespace Quillo::Render {

class MeshLibrary;
class TextureCache;

class WallMaterialBinder : public MaterialBinder {
public:
    // The hole keeps this margin around the figure's silhouette, then the outline.
    static constexpr float HoleMargin = 0.06f;
    static constexpr float BorderWidth = 0.12f;
    // How far into the haze a wall beyond the next one is drawn (0 clear, 1 gone), and how far behind the next
    // wall's panel a part must stand to count as beyond it (the next wall's own frame does not).
    static constexpr float BeyondDim = 0.6f;
    static constexpr float BeyondMargin = 1.0f;
    // Walls closer to the camera than this are not drawn: the figure has passed them.
    static constexpr float WallNearFade = 4.0f;
    // The texels a side of a frame's skin texture; a panel's has twice as many.
    static constexpr int FrameSkinSize = 64;

    WallMaterialBinder(const GlFunctions& gl, bool gles, TextureCache& textures, MeshLibrary& meshes);

    void Bind(const Engine::MeshRenderer& renderer, const Engine::Material& material, const FrameState& frame) override;

private:
    // A panel's hole: its mask (made from the form's figure mesh when the material's has no pixels) and its frame.
    void BindHole(const Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel);
    // The skin texture and its two colours; a frame reads a shade deeper than its panel.
    void BindSkin(const Engine::Material& material, bool panel);
    // What the palette and the wall effects set: outline, wall colour, sky reflection, glow.
    void BindLook(const Engine::Material& material, const FrameState& frame);
    // The colour-blind-safe double line round a panel's hole, black and white as its skin colours ask.
    void BindColorBlindOutline(const Engine::Material& material, bool panel, const FrameState& frame);
    // The pixels of a skin texture named "skin/<Skin>/<part>" that came without them; none for another name.
    std::shared_ptr<const Engine::Texture> SkinPattern(const std::string& name);
    GLuint BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                       const std::shared_ptr<const Engine::Texture>& fallback, bool repeat);

    TextureCache& _textures;
    MeshLibrary& _meshes;
    std::shared_ptr<const Engine::Texture> _defaultSkin;
    std::map<std::string, std::shared_ptr<const Engine::Texture>, std::less<>> _skinPatterns;
};

}  // namespace Quillo::Render
