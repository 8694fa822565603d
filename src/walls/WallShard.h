// Marks a piece of a wall; carries no behaviour.
#pragma once

#include "engine/Component.h"

namespace Quillo::Walls {

class WallShard : public Engine::Component {};

}  // namespace Quillo::Walls
