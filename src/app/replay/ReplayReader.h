// Reads a replay file whole and checks it: a damaged, cut, huge or foreign file gives one line saying why.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/ReplayFormat.h"

namespace Quillo::App::Replay {

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
};

class ReplayReader {
public:
    struct Result {
        std::optional<Replay> replay;
        // Why the file cannot be played, as one line without the program's name; empty when it can.
        std::string problem;
    };

    static Result Read(const std::filesystem::path& path);
    // The same checks on text already in memory; name is how the problem names the file.
    static Result Parse(const std::string& text, const std::string& name);
};

}  // namespace Quillo::App::Replay
