// The physics layers the game's logic moves objects to.
#pragma once

#include <cstdint>

namespace Quillo::Player {

enum class Layers : std::int32_t {
    Collided = 7,
    FigureShard = 8,
    CollidedFigureShard = 9,
    PlayerTrigger = 10,
    SoCloseTrigger = 11,
};

constexpr int LayerIndex(Layers layer) { return static_cast<int>(layer); }

}  // namespace Quillo::Player
