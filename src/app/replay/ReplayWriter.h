// Records a game as it is played: the header, then each frame's time step and the input the scene took in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/replay/ReplayFormat.h"
#include "engine/InputEvent.h"

namespace Quillo::App::Replay {

class ReplayWriter {
public:
    explicit ReplayWriter(const ReplayHeader& header);

    // One frame about to be ticked with its step: the events queued for it, with pointers in window pixels of
    // a screen of that size (a size change is recorded as it happens).
    void Frame(float seconds, const std::vector<Engine::InputEvent>& events, glm::vec2 screenSize,
               bool focusLost = false);
    long long Frames() const { return _frames; }
    // The whole file as it stands: header, frames, end line.
    std::string Text() const;
    // Writes Text() with the atomic file protocol; the error line, or none.
    std::optional<std::string> WriteTo(const std::filesystem::path& path) const;

private:
    void FlushIdle();

    std::string _body;
    std::string _header;
    ScreenSize _screen;
    long long _frames = 0;
    // A run of frames with one step and no events, written as one line once it ends.
    float _idleStep = 0.0f;
    long long _idleCount = 0;
};

}  // namespace Quillo::App::Replay
