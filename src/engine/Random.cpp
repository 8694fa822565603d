#include "engine/Random.h"

namespace Quillo::Engine {

// Own mapping from raw bits to ranges, so a seed gives the same run with any standard library.
int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps the draw unbiased.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t value = Next();
    while (value >= limit) value = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(value % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

glm::vec3 Random::InsideUnitSphere() {
    while (true) {
        const glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Quillo::Engine
