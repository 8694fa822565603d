/*
 * Paints both pictures on the CPU, pixel by pixel: a pixel's centre becomes pattern coordinates,
 * Tile gives the pattern's strength there, and that strength blends the skin's two colours.
 * PaintFlat fills its whole square this way, while PaintWall first sorts each pixel into outside,
 * hole, frame or panel and then shades it. Both start from Blank's transparent picture and write
 * through Put.
 */
#include "scene/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/RenderContract.h"
#include "engine/texture/SkinPatterns.h"

namespace Quillo::SceneSetup {
namespace {

namespace Contract = Engine::RenderContract;

// Clamping comes before scaling because the wall's lighting can lift a colour above 1, which would
// not fit a byte. Rounding is to the nearest: 0.5 becomes 127.5 and then 128.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The zero fill makes every pixel transparent, and PaintWall relies on it by simply skipping the
// pixels outside the wall and in the hole.
std::shared_ptr<Engine::Texture> Blank(const std::string& name, int size) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = name;
    texture->width = size;
    texture->height = size;
    texture->channels = 4;
    texture->rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    return texture;
}

// Rows follow one another, four bytes a pixel: x 2, y 1 in a picture 96 wide starts at byte (96 +
// 2) * 4 = 392. The caller keeps x and y inside the picture.
void Put(Engine::Texture& texture, int x, int y, const glm::vec3& color, float alpha) {
    auto* pixel = &texture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width) +
                                 static_cast<std::size_t>(x)) *
                                4];
    pixel[0] = Byte(color.x);
    pixel[1] = Byte(color.y);
    pixel[2] = Byte(color.z);
    pixel[3] = Byte(alpha);
}

// The pattern's tile, made once per picture at a small size and read back bilinearly with wrapping: sampling the
// pattern for every picture pixel would cost several times as much at start.
class Tile {
public:
    // The size asked of the pattern and the wrapping in At must agree, so both use this constant.
    static constexpr int Size = 64;
    Tile(std::string_view skin, std::string_view part) : _texture(Engine::SkinPatterns::Make(skin, part, Size)) {}

    float At(float u, float v) const {
        // Texel centres lie at half steps, hence the shift. At u = 0, x is -0.5, so the blend is
        // half of texel -1, wrapped to 63, and half of texel 0, which hides the seam between
        // tiles.
        const float x = u * Size - 0.5f;
        const float y = v * Size - 0.5f;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0);
        const float fy = y - static_cast<float>(y0);
        const auto texel = [this](int tx, int ty) {
            // The remainder of a negative number is negative in C++, so Size is added before the
            // second remainder: -1 gives 63.
            tx = ((tx % Size) + Size) % Size;
            ty = ((ty % Size) + Size) % Size;
            const std::size_t index = static_cast<std::size_t>(ty) * Size + static_cast<std::size_t>(tx);
            return static_cast<float>(_texture->rgba[index]) / 255.0f;
        };
        const float top = texel(x0, y0) + (texel(x0 + 1, y0) - texel(x0, y0)) * fx;
        const float bottom = texel(x0, y0 + 1) + (texel(x0 + 1, y0 + 1) - texel(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    std::shared_ptr<Engine::Texture> _texture;
};

}  // namespace

std::shared_ptr<const Engine::Texture> SkinIcons::PaintFlat(Walls::Textures::WallSkins skin, const Colors& colors) {
    const std::string name(Walls::Textures::ToString(skin));
    auto texture = Blank("skin-icon/" + name, FlatSize);
    const Tile panel(name, Contract::SkinPanelPart);
    for (int y = 0; y < FlatSize; ++y)
        for (int x = 0; x < FlatSize; ++x) {
            // One tile and a half, as much of the pattern as a panel shows.
            const float u = 1.5f * (static_cast<float>(x) + 0.5f) / FlatSize;
            const float v = 1.5f * (static_cast<float>(y) + 0.5f) / FlatSize;
            const float k = panel.At(u, v);
            // Strength 0 gives the first colour and 1 the second.
            Put(*texture, x, y, glm::mix(glm::vec3(colors.first), glm::vec3(colors.second), std::clamp(k, 0.0f, 1.0f)),
                1.0f);
        }
    return texture;
}

std::shared_ptr<const Engine::Texture> SkinIcons::PaintWall(Walls::Textures::WallSkins skin, const Colors& colors) {
    const std::string name(Walls::Textures::ToString(skin));
    auto texture = Blank("skin-icon3d/" + name, WallSize);
    const Tile panelTile(name, Contract::SkinPanelPart);
    const Tile frameTile(name, "Rectangle");
    constexpr float Outer = 0.92f;  // the frame's outer half-size, in picture halves
    constexpr float Inner = 0.70f;  // the panel's half-size
    constexpr float Hole = 0.30f;   // the hole's radius
    constexpr float Outline = 0.07f;
    const glm::vec3 first(colors.first);
    const glm::vec3 second(colors.second);
    for (int y = 0; y < WallSize; ++y)
        for (int x = 0; x < WallSize; ++x) {
            // Pixel centres map to -1..1 with y growing downwards, so py near -1 is the top of the
            // picture.
            const float px = (static_cast<float>(x) + 0.5f) / WallSize * 2.0f - 1.0f;
            const float py = (static_cast<float>(y) + 0.5f) / WallSize * 2.0f - 1.0f;
            // The larger of the two distances makes square outlines for the frame and panel; the
            // true distance makes the round hole.
            const float box = std::max(std::abs(px), std::abs(py));
            const float radius = std::hypot(px, py);
            if (box > Outer || radius < Hole) continue;
            const bool frame = box > Inner;
            // The frame reads a shade deeper than the panel, as on the walls.
            const glm::vec3 a = frame ? second * 0.85f : first;
            // The frame also takes the two colours in swapped order, which keeps it apart from the
            // panel even where the two patterns have equal strength.
            const glm::vec3 b = frame ? first * 0.75f : second;
            // From -1..1 to 0..1.5, the same tile and a half that PaintFlat shows.
            const float u = (px + 1.0f) * 0.75f;
            const float v = (py + 1.0f) * 0.75f;
            const float k = (frame ? frameTile : panelTile).At(u, v);
            glm::vec3 color = glm::mix(a, b, std::clamp(k, 0.0f, 1.0f));
            // Light from above, and a bevel where the frame meets the panel.
            color *= 1.05f - 0.25f * (py + 1.0f) * 0.5f;
            if (frame && box < Inner + 0.03f) color *= 0.7f;
            // The ring from 0.30 to 0.37 is set after the light and the bevel, so it stays pure
            // white at every height.
            if (radius < Hole + Outline) color = glm::vec3(1.0f);
            Put(*texture, x, y, color, 1.0f);
        }
    return texture;
}

}  // namespace Quillo::SceneSetup
