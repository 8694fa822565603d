// A form's front silhouette as a signed distance mask: the "BORDER_MASK" a hole panel is cut with.
#pragma once

#include <memory>

#include "engine/StartupCache.h"
#include "engine/Texture.h"
#include "engine/mesh/MeshData.h"

namespace Quillo::Render {

class HoleMask {
public:
    static constexpr int Size = 256;
    // The square of panel space the mask covers, centred on the panel (the figures fit in 1.6 units).
    static constexpr float Extent = 2.4f;
    // Mask bytes per panel unit of distance; 128 is the silhouette's edge, below it is inside.
    static constexpr float BytesPerUnit = 4.0f * Size / Extent;

    // Projects the mesh along z onto the panel and measures every texel's distance to the silhouette's edge.
    static std::shared_ptr<Engine::Texture> Build(const Engine::MeshData& mesh, std::string name);
    // The same, read from the cache when it holds the mask of this very mesh, else built and stored there.
    static std::shared_ptr<Engine::Texture> Build(const Engine::MeshData& mesh, std::string name,
                                                  const Engine::StartupCache& cache);
    // The signed distance (panel units, negative inside) a mask byte stands for.
    static float Distance(std::uint8_t value) { return (static_cast<float>(value) - 128.0f) / BytesPerUnit; }
    // Whether panel point (x, y) lies inside the silhouette.
    static bool Inside(const Engine::Texture& mask, float x, float y);
};

}  // namespace Quillo::Render
