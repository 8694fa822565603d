/*
 * Turns a mesh into a square of bytes that tell how far each texel lies from the edge of its
 * silhouette. The triangles are flattened and filled into an inside grid; two distance transforms,
 * one to the inside texels and one to the outside ones, are then joined into one signed value per
 * texel. The cached way in looks for a stored mask under a key taken from the mesh and falls back
 * to the plain one. Looking up a point relies on the same extent the mask was built with.
 */
#include "render/HoleMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Quillo::Render {

namespace {

// Squared distance transform of one row or column (lower envelope of parabolas).
void DistanceTransform1D(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
                         std::vector<double>& z) {
    // v holds the places whose parabolas form the envelope, k is the last of them, and parabola
    // v[k] is the lowest from z[k] to z[k + 1]. z needs one slot more than f for the closing
    // infinity, and f must not be empty.
    const int n = static_cast<int>(f.size());
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<double>::infinity();
    z[1] = std::numeric_limits<double>::infinity();
    for (int q = 1; q < n; ++q) {
        double s = 0.0;
        while (true) {
            const int p = v[static_cast<std::size_t>(k)];
            // Where the parabolas of p and q cross. For f = {0, 1e10, 1e10}, q = 2 meets p = 1 at
            // 1.5, left of where p = 1 took over, so p = 1 is dropped and q is tried against p =
            // 0. The result is d = {0, 1, 4}.
            s = ((f[static_cast<std::size_t>(q)] + static_cast<double>(q * q)) -
                 (f[static_cast<std::size_t>(p)] + static_cast<double>(p * p))) /
                static_cast<double>(2 * q - 2 * p);
            if (s <= z[static_cast<std::size_t>(k)] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        z[static_cast<std::size_t>(k)] = s;
        z[static_cast<std::size_t>(k) + 1] = std::numeric_limits<double>::infinity();
    }
    k = 0;
    // k never moves back as q grows, so reading the envelope takes linear time.
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < static_cast<double>(q)) ++k;
        const int p = v[static_cast<std::size_t>(k)];
        d[static_cast<std::size_t>(q)] = static_cast<double>((q - p) * (q - p)) + f[static_cast<std::size_t>(p)];
    }
}

// Euclidean distance (in texels) from each texel to the nearest texel where seed is true.
std::vector<float> DistanceTo(const std::vector<std::uint8_t>& seed, int size) {
    // Far beyond any squared distance on the grid, yet small enough that sums of it stay exact.
    const double far = 1e10;
    std::vector<double> grid(seed.size());
    for (std::size_t i = 0; i < seed.size(); ++i) grid[i] = seed[i] ? 0.0 : far;
    const auto n = static_cast<std::size_t>(size);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    // Squared distance splits by axis: the first pass runs along the columns, the second along the
    // rows over the first's results. A lone seed 3 rows and 4 columns away gives 9 in its own
    // column, then 16 + 9 = 25, whose root is 5. With no seed at all, each texel ends at 100,000.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t line = 0; line < n; ++line) {
            for (std::size_t i = 0; i < n; ++i) f[i] = pass == 0 ? grid[i * n + line] : grid[line * n + i];
            DistanceTransform1D(f, d, v, z);
            for (std::size_t i = 0; i < n; ++i) (pass == 0 ? grid[i * n + line] : grid[line * n + i]) = d[i];
        }
    }
    std::vector<float> distances(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) distances[i] = static_cast<float>(std::sqrt(grid[i]));
    return distances;
}

// Raised whenever the mask's making changes, so masks kept by older builds are made again.
constexpr std::string_view CodeVersion = "hole-mask-1";

std::uint64_t KeyOf(const Engine::MeshData& mesh) {
    std::uint64_t key = Engine::StartupCache::Hash(CodeVersion);
    // The grid's size and extent are in the key, so changing either makes stored masks miss.
    const std::array<float, 2> grid{static_cast<float>(HoleMask::Size), HoleMask::Extent};
    key = Engine::StartupCache::HashBytes(grid.data(), sizeof(grid), key);
    // Only the positions and the triangles shape the silhouette.
    for (const auto& vertex : mesh.vertices)
        key = Engine::StartupCache::HashBytes(&vertex.position, sizeof(vertex.position), key);
    return Engine::StartupCache::HashBytes(mesh.indices.data(), mesh.indices.size() * sizeof(mesh.indices[0]), key);
}

}  // namespace

std::shared_ptr<Engine::Texture> HoleMask::Build(const Engine::MeshData& mesh, std::string name,
                                                 const Engine::StartupCache& cache) {
    const std::uint64_t key = KeyOf(mesh);
    const std::string item = "mask-" + name;
    // A stored mask counts only at exactly 256 x 256 = 65,536 bytes; otherwise it is built anew
    // and stored under the same item and key.
    if (auto bytes = cache.Load(item, key); bytes && bytes->size() == static_cast<std::size_t>(Size) * Size) {
        auto texture = std::make_shared<Engine::Texture>();
        texture->name = std::move(name);
        texture->width = Size;
        texture->height = Size;
        texture->channels = 1;
        texture->rgba.assign(bytes->begin(), bytes->end());
        texture->version = 1;
        return texture;
    }
    auto texture = Build(mesh, std::move(name));
    cache.Store(item, key, std::string_view(reinterpret_cast<const char*>(texture->rgba.data()), texture->rgba.size()));
    return texture;
}

std::shared_ptr<Engine::Texture> HoleMask::Build(const Engine::MeshData& mesh, std::string name) {
    constexpr int n = Size;
    constexpr float texel = Extent / static_cast<float>(n);
    // Texel (i, j) covers panel x = -Extent/2 + (i + 0.5) texel, y likewise, row 0 at the bottom.
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(n) * n, 0);
    // The half texel taken off puts whole numbers on texel centres: panel 0 becomes 1.2 / 0.009375
    // - 0.5 = 127.5, midway between texels 127 and 128.
    const auto toTexel = [](float coordinate) { return (coordinate + 0.5f * Extent) / texel - 0.5f; };
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const glm::vec2 a{mesh.vertices[mesh.indices[t]].position};
        const glm::vec2 b{mesh.vertices[mesh.indices[t + 1]].position};
        const glm::vec2 c{mesh.vertices[mesh.indices[t + 2]].position};
        const glm::vec2 pa{toTexel(a.x), toTexel(a.y)}, pb{toTexel(b.x), toTexel(b.y)}, pc{toTexel(c.x), toTexel(c.y)};
        // Twice the signed area. Its sign tells the winding, and it is near zero for triangles
        // seen edge-on, which would cover nothing.
        const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
        if (std::abs(area) < 1e-9f) continue;
        // The box is cut to the grid, so parts of a mesh beyond the extent are dropped, not
        // written out of bounds.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        const auto edge = [](const glm::vec2& p, const glm::vec2& q, float x, float y) {
            return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
        };
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
                float w0 = edge(pb, pc, fx, fy), w1 = edge(pc, pa, fx, fy), w2 = edge(pa, pb, fx, fy);
                // Turning the signs lets both windings fill, so front and back faces add to one
                // silhouette.
                if (area < 0) {
                    w0 = -w0;
                    w1 = -w1;
                    w2 = -w2;
                }
                // Zero counts as inside, so a texel centre right on an edge shared by two
                // triangles leaves no gap.
                if (w0 >= 0 && w1 >= 0 && w2 >= 0)
                    inside[static_cast<std::size_t>(y) * n + static_cast<std::size_t>(x)] = 1;
            }
    }
    std::vector<std::uint8_t> outside(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) outside[i] = inside[i] ? 0 : 1;
    const auto toInside = DistanceTo(inside, n);
    const auto toOutside = DistanceTo(outside, n);

    auto texture = std::make_shared<Engine::Texture>();
    texture->name = std::move(name);
    texture->width = n;
    texture->height = n;
    texture->channels = 1;
    texture->rgba.resize(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // Half a texel either way of the edge, so the zero crossing sits between inside and outside texels.
        const float texels = inside[i] ? -(toOutside[i] - 0.5f) : (toInside[i] - 0.5f);
        // One texel is 4 byte steps: the nearest inside texel gets 128 - 2 = 126, the nearest
        // outside one 128 + 2 = 130. Past about 32 texels (0.3 panel units) the clamp holds 0 or
        // 255; a mesh without triangles gives 255 throughout.
        const float value = 128.0f + texels * texel * BytesPerUnit;
        texture->rgba[i] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
    texture->version = 1;
    return texture;
}

bool HoleMask::Inside(const Engine::Texture& mask, float x, float y) {
    const float texel = Extent / static_cast<float>(mask.width);
    // No half texel is taken off here, since floor picks the texel whose square holds the point: x
    // = 0 falls in texel 128. Points off the mask count as outside.
    const int i = static_cast<int>(std::floor((x + 0.5f * Extent) / texel));
    const int j = static_cast<int>(std::floor((y + 0.5f * Extent) / texel));
    if (i < 0 || j < 0 || i >= mask.width || j >= mask.height) return false;
    return mask.rgba[static_cast<std::size_t>(j) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(i)] <
           128;
}

}  // namespace Quillo::Render
