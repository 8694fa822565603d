// The visual effects a wall can show.
#pragma once

#include <cstdint>

namespace Quillo::Walls::VFX {

enum class WallVFXs : std::int32_t {
    SpecialColor = 0,
    StaticParticle = 1,
    FormBloom = 2,
    CircleImpulse = 3,
    SharpInvisible = 4,
    SmoothInvisible = 5,
    Border = 6,
};

}  // namespace Quillo::Walls::VFX
