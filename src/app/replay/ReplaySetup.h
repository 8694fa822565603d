// Owns how the command line and a replay's header stand for one another: what a recording writes down, and the
// options a replay plays its game with.
#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/replay/ReplayFormat.h"

namespace Quillo::App::Replay {

class ReplaySetup {
public:
    // The hash of the content folder the options load, or the line saying it cannot be read.
    struct Hash {
        std::string value;
        std::optional<std::string> problem;
    };
    static Hash ContentOf(const Options& options);
    // The header of a game played with these options from this start (the starting files come later).
    static ReplayHeader HeaderFor(const Options& options, const std::string& contentHash, Engine::ClockTime start);
    // The options that play the recorded game again: the command line's data and content folders and trace,
    // the header's seed, start and players. The line that refuses the replay (another player), or none.
    static std::optional<std::string> Apply(const ReplayHeader& header, Options& options);
};

}  // namespace Quillo::App::Replay
