// A wish that outlives a scene reload: the game-over restart asks the next scene to fly straight into a run.
#pragma once

namespace Quillo::Helpers {

struct RestartRequest {
    // Set by the restart; taken by the next scene's run starter, which presses play as soon as the menu is up.
    bool startRunOnLoad = false;
};

}  // namespace Quillo::Helpers
