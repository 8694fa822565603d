// Owns the data directory's folder of the last few window games' replays: "last-replay" is the newest.
#pragma once

#include <filesystem>

namespace Quillo::App::Replay {

class ReplayArchive {
public:
    static constexpr int Kept = 5;
    static constexpr const char* Folder = "replays";
    static constexpr const char* Newest = "last-replay";

    // Makes room for a new game's replay: the older ones move up a number ("last-replay.1" ...), the oldest
    // beyond Kept goes. Returns where the new one is written. Failing moves leave the old files as they are.
    static std::filesystem::path MakeRoom(const std::filesystem::path& dataDirectory);
};

}  // namespace Quillo::App::Replay
