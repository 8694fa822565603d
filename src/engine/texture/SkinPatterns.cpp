#include "engine/texture/SkinPatterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "engine/RenderContract.h"

namespace Quillo::Engine {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

float Fract(float x) { return x - std::floor(x); }
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A repeatable hash of a lattice cell to [0, 1).
float Hash(int x, int y, unsigned seed = 0) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13u)) * 1274126177u;
    h ^= h >> 16u;
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// Every lattice period is a power of two, so wrapping is a mask (negative cells included).
int Wrap(int i, int period) { return i & (period - 1); }

// Value noise on a lattice of columns x rows cells across the tile, so it repeats without a seam.
float Noise(float u, float v, int columns, int rows, unsigned seed) {
    const float x = u * static_cast<float>(columns);
    const float y = v * static_cast<float>(rows);
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(0.0f, 1.0f, x - static_cast<float>(x0));
    const float fy = Smooth(0.0f, 1.0f, y - static_cast<float>(y0));
    const auto at = [&](int dx, int dy) { return Hash(Wrap(x0 + dx, columns), Wrap(y0 + dy, rows), seed); };
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * fx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * fx;
    return top + (bottom - top) * fy;
}

float Noise(float u, float v, int period, unsigned seed) { return Noise(u, v, period, period, seed); }

float Fbm(float u, float v, int period, unsigned seed) {
    return 0.55f * Noise(u, v, period, seed) + 0.3f * Noise(u, v, period * 2, seed + 1) +
           0.15f * Noise(u, v, period * 4, seed + 2);
}

float DefaultBands(float u, float v) {
    const float band = 0.5f + 0.5f * std::sin(Tau * 2.0f * (u + v));
    return band * band * (3.0f - 2.0f * band) * 0.9f + 0.08f * Noise(u, v, 32, 7);
}

// Running bond: four courses, two bricks a course, mortar in the second colour.
float Bricks(float u, float v) {
    const float y = v * 4.0f;
    const int row = static_cast<int>(std::floor(y));
    const float x = u * 2.0f + ((row & 1) != 0 ? 0.5f : 0.0f);
    const int column = static_cast<int>(std::floor(x));
    const float fx = Fract(x);
    const float fy = Fract(y);
    const float edge = std::min(std::min(fx, 1.0f - fx) * 2.0f, std::min(fy, 1.0f - fy));
    const float mortar = 1.0f - Smooth(0.04f, 0.07f, edge);
    const float brick = 0.1f + 0.25f * Hash(Wrap(column, 2), Wrap(row, 4), 3) + 0.1f * Noise(u, v, 16, 4);
    return brick + (1.0f - brick) * mortar;
}

// Five-pointed stars in the second colour on a 3 x 3 grid, every other one smaller, with a few sparkles.
float Stars(float u, float v) {
    const float x = u * 3.0f;
    const float y = v * 3.0f;
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    const float px = Fract(x) - 0.5f;
    const float py = Fract(y) - 0.5f;
    const float radius = std::sqrt(px * px + py * py);
    const float angle = std::atan2(py, px) + 0.5f * std::numbers::pi_v<float>;
    // The star's outline swings between its inner and outer radius five times around.
    const float swing = std::pow(0.5f + 0.5f * std::cos(5.0f * angle), 3.0f);
    const float size = ((cx + cy) & 1) != 0 ? 0.7f : 1.0f;
    const float outline = size * (0.16f + 0.22f * swing);
    const float star = 1.0f - Smooth(outline - 0.015f, outline + 0.015f, radius);
    const float sparkle = Hash(static_cast<int>(u * 24.0f), static_cast<int>(v * 24.0f), 9) > 0.96f ? 0.6f : 0.0f;
    return std::max(star, sparkle * (1.0f - star));
}

// Round bars on a 4 x 4 grid, shaded across like tubes, with a dark gap behind.
float Cage(float u, float v) {
    const auto bar = [](float t) {
        const float d = std::abs(Fract(t * 4.0f) - 0.5f) * 2.0f;  // 0 at the bar's middle, 1 between bars
        return d < 0.22f ? 1.0f - 0.35f * (d / 0.22f) * (d / 0.22f) : 0.0f;
    };
    return std::max(bar(u), bar(v));
}

// Tartan: stripes of three widths across and down, woven so where they cross they add up.
float Plaid(float u, float v) {
    const auto stripes = [](float t) {
        const float f = Fract(t * 2.0f);
        float k = f < 0.3f ? 0.9f : 0.15f;
        if (std::abs(f - 0.62f) < 0.04f) k = 1.0f;
        if (std::abs(f - 0.8f) < 0.015f) k = 0.6f;
        return k;
    };
    // A fine twill: every other texel diagonal leans on the warp or the weft.
    const bool warp = static_cast<int>(std::floor((u + v) * 64.0f)) % 2 == 0;
    const float a = stripes(u);
    const float b = stripes(v);
    return warp ? 0.65f * a + 0.35f * b : 0.35f * a + 0.65f * b;
}

// Blotches in three tones from layered noise.
float Camo(float u, float v) {
    const float n = Fbm(u, v, 4, 11);
    const float m = Fbm(u, v, 8, 23);
    if (n > 0.58f) return 1.0f;
    if (m > 0.55f) return 0.55f;
    return n < 0.36f ? 0.0f : 0.28f;
}

// Shattered pieces: cells round scattered points, each its own shade, with bright cracks between.
float Fragments(float u, float v) {
    constexpr int Cells = 4;
    const float x = u * Cells;
    const float y = v * Cells;
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    float nearest = 9.0f;
    float second = 9.0f;
    float shade = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int cx = Wrap(ix + dx, Cells);
            const int cy = Wrap(iy + dy, Cells);
            const float sx = static_cast<float>(ix + dx) + 0.15f + 0.7f * Hash(cx, cy, 5);
            const float sy = static_cast<float>(iy + dy) + 0.15f + 0.7f * Hash(cx, cy, 6);
            const float d = std::hypot(x - sx, y - sy);
            if (d < nearest) {
                second = nearest;
                nearest = d;
                shade = Hash(cx, cy, 8);
            } else if (d < second) {
                second = d;
            }
        }
    const float crack = 1.0f - Smooth(0.02f, 0.06f, second - nearest);
    return std::max(0.05f + 0.6f * shade, crack);
}

// Digital noise: rows of blocks pushed sideways, some flat, some striped with scan lines.
float Glitch(float u, float v) {
    const int row = static_cast<int>(std::floor(v * 16.0f));
    const float shift = Hash(row, 0, 13) < 0.4f ? std::floor(Hash(row, 1, 13) * 8.0f) / 8.0f : 0.0f;
    const float x = Fract(u + shift);
    const int block = static_cast<int>(std::floor(x * 8.0f));
    const float pick = Hash(block, row, 17);
    if (pick > 0.8f) return 1.0f;
    if (pick > 0.55f) return static_cast<int>(std::floor(v * 128.0f)) % 2 == 0 ? 0.7f : 0.2f;
    return 0.1f + 0.15f * Hash(block, row, 19);
}

// Rolling waves: stripes that sway as they run across, each crest lit.
float Waves(float u, float v) {
    const float phase = v * 5.0f + 0.35f * std::sin(Tau * 2.0f * u) + 0.1f * std::sin(Tau * 5.0f * u);
    const float f = Fract(phase);
    return Smooth(0.0f, 0.7f, f) * (1.0f - Smooth(0.85f, 1.0f, f));
}

// Planks with wavy growth rings drawn as thin lines, a fine grain along the plank and a seam between planks.
float Wood(float u, float v) {
    const float plank = std::floor(v * 3.0f);
    const float inPlank = Fract(v * 3.0f);
    const float rings =
        Fract(inPlank * 3.0f + 1.8f * Fbm(u, v, 4, 29) + 0.15f * std::sin(Tau * (u * 2.0f + plank * 0.37f)));
    const float line = 1.0f - Smooth(0.0f, 0.12f, std::min(rings, 1.0f - rings) * 2.0f);
    const float grain = 0.12f * Noise(u, v, 16, 64, 31);  // long along the plank
    const float seam = 1.0f - Smooth(0.0f, 0.04f, std::min(inPlank, 1.0f - inPlank));
    const float k = 0.12f + 0.18f * Hash(0, static_cast<int>(plank), 33) + grain + 0.55f * line;
    return std::max(k, seam);
}

// Brushed plates in two tones: long streaks across, plate seams, and a rivet at each plate's corners.
float Metal(float u, float v) {
    const float streak = Noise(u, v, 8, 128, 37);  // long across
    const float px = Fract(u * 2.0f);
    const float py = Fract(v * 2.0f);
    const float seam = std::min(std::min(px, 1.0f - px), std::min(py, 1.0f - py));
    const bool light = ((static_cast<int>(u * 2.0f) + static_cast<int>(v * 2.0f)) & 1) != 0;
    float k = (light ? 0.62f : 0.08f) + 0.3f * streak;
    if (seam < 0.015f) k = 0.95f;
    const float rx = std::min(px, 1.0f - px) - 0.07f;
    const float ry = std::min(py, 1.0f - py) - 0.07f;
    const float rivet = std::hypot(rx, ry);
    if (rivet < 0.03f) k = 1.0f - rivet * 12.0f;
    return k;
}

using Pattern = float (*)(float, float);
struct NamedPattern {
    std::string_view name;
    Pattern pattern;
};
constexpr std::array<NamedPattern, 11> Patterns{{{"Default", DefaultBands},
                                                 {"Bricks", Bricks},
                                                 {"Stars", Stars},
                                                 {"Cage", Cage},
                                                 {"Plaid", Plaid},
                                                 {"Camo", Camo},
                                                 {"Fragments", Fragments},
                                                 {"Glitch", Glitch},
                                                 {"Waves", Waves},
                                                 {"Wood", Wood},
                                                 {"Metal", Metal}}};

Pattern Find(std::string_view skin) {
    for (const auto& entry : Patterns)
        if (entry.name == skin) return entry.pattern;
    return DefaultBands;
}

}  // namespace

float SkinPatterns::Sample(std::string_view skin, std::string_view part, float u, float v) {
    const Pattern pattern = Find(skin);
    // Each frame shape wears the panel's pattern its own way, still repeating on the unit tile: the rhombus on
    // the diagonal lattice, the circle at half the scale.
    if (part == "Rhombus") return pattern(Fract(u + v), Fract(v - u));
    if (part == "Circle") return pattern(Fract(u * 2.0f), Fract(v * 2.0f));
    return pattern(u, v);
}

std::shared_ptr<Texture> SkinPatterns::Make(std::string_view skin, std::string_view part, int size) {
    auto texture = std::make_shared<Texture>();
    texture->name = RenderContract::SkinTextureName(skin, part);
    texture->width = size;
    texture->height = size;
    texture->channels = 1;
    texture->rgba.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const float k = std::clamp(Sample(skin, part, u, v), 0.0f, 1.0f);
            texture->rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)] =
                static_cast<std::uint8_t>(std::lround(255.0f * k));
        }
    texture->version = 1;
    return texture;
}

}  // namespace Quillo::Engine
