// Reloads the whole scene: the way from a finished run to a fresh one.
#pragma once

#include "engine/Component.h"

namespace Quillo::Helpers {

class SceneHelper : public Engine::Component {
public:
    // Takes effect at the end of the frame; every component of the scene is made again.
    void RestartScene();
};

}  // namespace Quillo::Helpers
