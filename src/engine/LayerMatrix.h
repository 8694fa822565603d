// Which physics layers (0..31) meet which: a symmetric bit matrix, every pair on by default.
#pragma once

#include <array>
#include <cstdint>

namespace Quillo::Engine {

class LayerMatrix {
public:
    static constexpr int LayerCount = 32;

    LayerMatrix() { Reset(); }

    static bool IsValid(int layer) { return layer >= 0 && layer < LayerCount; }

    // Every pair meets.
    void Reset() { _masks.fill(~std::uint32_t{0}); }
    // Layers outside 0..31 are left alone.
    void Set(int a, int b, bool collide) {
        if (!IsValid(a) || !IsValid(b)) return;
        if (collide) {
            _masks[a] |= Bit(b);
            _masks[b] |= Bit(a);
        } else {
            _masks[a] &= ~Bit(b);
            _masks[b] &= ~Bit(a);
        }
    }
    // A layer outside 0..31 meets nothing.
    bool Collides(int a, int b) const { return IsValid(a) && IsValid(b) && (_masks[a] & Bit(b)) != 0; }
    // The layers that layer meets, one bit each; none for a layer outside 0..31.
    std::uint32_t Mask(int layer) const { return IsValid(layer) ? _masks[layer] : 0u; }
    static std::uint32_t Bit(int layer) { return IsValid(layer) ? std::uint32_t{1} << layer : 0u; }

private:
    std::array<std::uint32_t, LayerCount> _masks{};
};

}  // namespace Quillo::Engine
