#include "render/ProceduralTextures.h"

#include <cmath>
#include <numbers>

#include "engine/RenderContract.h"

namespace Quillo::Render {

std::shared_ptr<Engine::Texture> ProceduralTextures::DefaultSkin(int size) {
    auto texture = std::make_shared<Engine::Texture>();
    texture->name = Engine::RenderContract::DefaultSkinName("procedural");
    texture->width = size;
    texture->height = size;
    texture->channels = 1;
    texture->rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    const float tau = 2.0f * std::numbers::pi_v<float>;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(size);
            const float v = static_cast<float>(y) / static_cast<float>(size);
            // Two bands across the tile so it repeats without a seam.
            const float band = 0.5f + 0.5f * std::sin(tau * 2.0f * (u + v));
            const float soft = band * band * (3.0f - 2.0f * band);
            const unsigned grain = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
            const float noise = static_cast<float>(grain % 17u) / 17.0f * 0.08f;
            texture->rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(std::lround(255.0f * std::fmin(1.0f, soft * 0.9f + noise)));
        }
    texture->version = 1;
    return texture;
}

}  // namespace Quillo::Render
