// A picture the renderer paints from a named mesh: the texture it fills and the view it is seen from.
#pragma once

#include <memory>
#include <string>

#include "engine/Texture.h"

namespace Quillo::Engine {

struct IconTarget {
    // A name of the mesh catalogue.
    std::string mesh;
    // Filled in place; until then it stays without pixels.
    std::shared_ptr<Texture> texture;
    // Seen straight from the front (the shape of its hole) or turned a little from above and the side.
    bool turned = false;
};

}  // namespace Quillo::Engine
