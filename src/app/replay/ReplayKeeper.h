// Records a window game into its replay file as it goes: the file is rewritten whole in the background every
// few seconds and at the end, so a game that crashes or quits leaves a complete replay of all but its last moments.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/ReplayWriter.h"
#include "engine/BackgroundFileWriter.h"

namespace Quillo::App::Replay {

class ReplayKeeper {
public:
    // Frames between two background writes: five seconds at 60 a second.
    static constexpr long long FramesPerWrite = 300;

    ReplayKeeper(const ReplayHeader& header, std::filesystem::path path);
    // Writes what was recorded and waits for the file.
    ~ReplayKeeper();
    ReplayKeeper(const ReplayKeeper&) = delete;
    ReplayKeeper& operator=(const ReplayKeeper&) = delete;

    void Frame(float seconds, const std::vector<Engine::InputEvent>& events, glm::vec2 screenSize, bool focusLost);
    // Writes now and waits; the error line, or none.
    std::optional<std::string> Finish();

private:
    ReplayWriter _writer;
    Engine::BackgroundFileWriter _file;
    bool _finished = false;
};

}  // namespace Quillo::App::Replay
