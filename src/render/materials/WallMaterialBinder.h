// Binds and draws the wall materials (hole panels and their frames): the hole, the skin and the palette's look.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/Texture.h"
#include "render/GlFunctions.h"
#include "render/MeshDraw.h"
#include "render/ShaderProgram.h"

namespace Quillo::Engine {
class MeshRenderer;
class Material;
}  // namespace Quillo::Engine

namespace Quillo::Render {

class GlMesh;
class MeshLibrary;
class TextureCache;
struct FrameState;

class WallMaterialBinder {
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
    WallMaterialBinder(const WallMaterialBinder&) = delete;
    WallMaterialBinder& operator=(const WallMaterialBinder&) = delete;

    // Once a frame, before the first draw.
    void BeginFrame(const FrameState& frame);
    // Draws a frame, or a panel in its two parts (outside the hole's square, then the square); returns the draws.
    int Draw(const MeshDraw& draw, const FrameState& frame);

private:
    // Vectors of the per-draw uniform array (see ShaderSources::WallVertex): the plain part's, and the hole's.
    static constexpr int PlainVectors = 7;
    static constexpr int HoleVectors = 10;
    using WallVectors = std::array<glm::vec4, HoleVectors>;

    // A program and the frame whose shared uniforms it was last given.
    struct Program {
        ShaderProgram program;
        unsigned long long frame = 0;
    };

    // The program's shared uniforms (view, light, fog, haze) once a frame, then the program in use.
    ShaderProgram& Prepare(Program& program, const FrameState& frame);
    // The plain program, with the near fade only when some of the mesh may stand within its reach of the camera.
    Program& PlainFor(const GlMesh& mesh, const glm::mat4& model, const FrameState& frame);
    // A panel's hole mask (made from the form's figure mesh when the material's has no pixels), bound; whether
    // there is one.
    bool BindHole(const Engine::MeshRenderer& renderer, const Engine::Material& material);
    // The skin texture, bound, and its two colours (a frame reads a shade deeper than its panel), with the wall
    // colour, the sky's reflection, the glow and the haze beyond the next wall.
    void BindLook(const Engine::MeshRenderer& renderer, const Engine::Material& material, bool panel,
                  const FrameState& frame, WallVectors& vectors);
    // The outline and the colour-blind-safe double line round a panel's hole.
    void SetOutline(const Engine::Material& material, const FrameState& frame, WallVectors& vectors) const;
    // The pixels of a skin texture named "skin/<Skin>/<part>" that came without them; none for another name.
    std::shared_ptr<const Engine::Texture> SkinPattern(const std::string& name);
    GLuint BindTexture(int unit, const std::shared_ptr<const Engine::Texture>& texture,
                       const std::shared_ptr<const Engine::Texture>& fallback, bool repeat);

    const GlFunctions& _gl;
    TextureCache& _textures;
    MeshLibrary& _meshes;
    Program _plain;
    Program _plainNearFade;
    Program _hole;
    unsigned long long _frame = 0;
    // What the texture units hold as this pass last bound them; forgotten each frame, as other passes bind too.
    int _activeUnit = -1;
    std::array<GLuint, 2> _boundTextures{};
    std::shared_ptr<const Engine::Texture> _defaultSkin;
    std::map<std::string, std::shared_ptr<const Engine::Texture>, std::less<>> _skinPatterns;
};

}  // namespace Quillo::Render
