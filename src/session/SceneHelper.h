// Reloads the whole scene: the way from a finished run to a fresh one.
#pragma once

#include "engine/Component.h"

namespace Quillo::Helpers {

struct RestartRequest;

class SceneHelper : public Engine::Component {
public:
    // Takes effect at the end of the frame; every component of the scene is made again.
    void RestartScene();
    // Reloads too, and asks the fresh scene to start its run's fly-in at once instead of waiting at the menu.
    void RestartIntoRun();

    // Where that wish is kept across the reload; it outlives the scene. None: a plain reload.
    void SetRestartRequest(RestartRequest* request) { _request = request; }

private:
    RestartRequest* _request = nullptr;
};

}  // namespace Quillo::Helpers
