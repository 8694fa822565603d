// Owns the files a game starts from as a replay carries them: the save and the preferences.
#pragma once

#include <optional>
#include <string>

#include "app/replay/ReplayFormat.h"
#include "engine/DataPaths.h"

namespace Quillo::App::Replay {

class ReplayStartFiles {
public:
    // Reads both files into the header before the game loads them; the line that stops the recording, or none.
    static std::optional<std::string> Read(const Engine::DataPaths& paths, ReplayHeader& header);
    // Gives the data directory the files the recorded game started from: writes them where none is, accepts
    // them where they are the same, and refuses a directory holding other ones (a player's save is never
    // overwritten by a replay). Returns the refusal, or none.
    static std::optional<std::string> Place(const Engine::DataPaths& paths, const ReplayHeader& header);
};

}  // namespace Quillo::App::Replay
