// The shared seeded random source every random choice of the game draws from.
#pragma once

#include <cstdint>
#include <random>

#include <glm/glm.hpp>

namespace Quillo::Engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _engine(seed) {}

    void Seed(std::uint64_t seed) { _engine.seed(seed); }
    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    glm::vec3 InsideUnitSphere();

private:
    std::uint64_t Next() { return _engine(); }
    std::mt19937_64 _engine;
};

}  // namespace Quillo::Engine
