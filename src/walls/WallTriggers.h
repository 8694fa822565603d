// Names the four trigger volumes of a wall, in their order along the track.
#pragma once

#include <cstdint>

namespace Quillo::Walls {

enum class WallTriggers : std::int32_t {
    Before = 0,
    SoClose = 1,
    Pass = 2,
    After = 3,
};

}  // namespace Quillo::Walls
