// The kinds of wall.
#pragma once

#include <cstdint>

namespace Quillo::Walls::Constructor {

enum class WallTypes : std::int32_t {
    Common = 0,
    SwitchFigure = 1,
};

}  // namespace Quillo::Walls::Constructor
