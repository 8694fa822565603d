/*
 * Fills a 128 by 128 RGBA texture pixel by pixel, laying the floor band over the gradient and
 * blending the disc over both, so the order of those steps decides what covers what. The result
 * depends on the palette's name and five of its colours alone, the same inputs that
 * SceneAssets::MakePictures hashes into its cache key, so a further input here has to join that
 * key too.
 */
#include "scene/PaletteIcons.h"

#include <algorithm>
#include <cmath>

namespace Quillo::SceneSetup {
namespace {

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::shared_ptr<const Engine::Texture> PaletteIcons::Paint(const Colors::ColorPallete& pallete) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = "palette-" + pallete.Name();
    texture->width = Size;
    texture->height = Size;
    texture->channels = 4;
    texture->rgba.resize(static_cast<std::size_t>(Size) * Size * 4);
    const float centre = (Size - 1) * 0.5f;
    const float radius = Size * 0.26f;
    for (int y = 0; y < Size; ++y) {
        const float down = static_cast<float>(y) / (Size - 1);
        for (int x = 0; x < Size; ++x) {
            glm::vec4 color = glm::mix(pallete.SkyboxFirst(), pallete.SkyboxSecond(), down);
            // The two wall skin colours as a floor band, split down the middle.
            if (down > 0.78f) color = x < Size / 2 ? pallete.WallSkinFirst() : pallete.WallSkinSecond();
            // The figure's disc, with a soft edge one pixel wide.
            const float dx = x - centre;
            // The disc sits slightly above the middle: its centre is at 63.5 * 0.9 = 57.15 and its
            // radius is 33.28, so it ends near row 90, clear of the floor band, which starts at
            // row 100.
            const float dy = y - centre * 0.9f;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float cover = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
            color = glm::mix(color, pallete.FigureColor(), cover);
            auto* pixel = &texture->rgba[(static_cast<std::size_t>(y) * Size + x) * 4];
            pixel[0] = Byte(color.x);
            pixel[1] = Byte(color.y);
            pixel[2] = Byte(color.z);
            pixel[3] = 255;
        }
    }
    return texture;
}

}  // namespace Quillo::SceneSetup
