// Plays a replay's frames into a scene: each frame's events into its input queue, then the frame's step.
#pragma once

#include "app/replay/ReplayReader.h"
#include "engine/InputQueue.h"

namespace Quillo::App::Replay {

class ReplayPlayback {
public:
    // Queues the frame's events as the recorded game's queue held them: sizes set the screen, pointers come
    // back to window pixels of the screen as it then is.
    // Returns whether the window lost the focus before the frame, for the caller to pause the run.
    static bool Push(const ReplayFrame& frame, Engine::InputQueue& input);
    // A tap at a canvas point (a --press tap): the pointer goes down and up there in one frame.
    static void Tap(glm::vec2 canvas, Engine::InputQueue& input);
};

}  // namespace Quillo::App::Replay
