// Tells biomes (and biome templates) apart by kind only: equal kinds are equal, the hash is the kind's value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Quillo::Biomes::Core {

struct BiomeTypeComparer {
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.BiomeType() == b.BiomeType();
    }
    template <class A>
    std::size_t operator()(const A& a) const {
        return std::hash<std::int32_t>{}(static_cast<std::int32_t>(a.BiomeType()));
    }
};

}  // namespace Quillo::Biomes::Core
