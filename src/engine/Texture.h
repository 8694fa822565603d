// A texture image: RGBA pixels made procedurally, shared between materials.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillo::Engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace Quillo::Engine
