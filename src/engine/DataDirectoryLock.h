// Owns the process's exclusive hold on its data directories: one game process per directory at a time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillo::Engine {

class DataDirectoryLock {
public:
    static constexpr const char* FileName = "quillo.lock";

    // Takes an exclusive lock on directory/quillo.lock for the rest of the process (or until Release). Returns
    // none when held, also when this process holds it already; else one line naming the directory, for the
    // player. A second game on the same directory would overwrite the first one's progress and delete its
    // temporary files, so it must not start.
    static std::optional<std::string> Acquire(const std::filesystem::path& directory);
    // Whether this process holds the lock of directory. Leftovers of interrupted saves are only removed then,
    // since another process's temporary file is not a leftover.
    static bool Holds(const std::filesystem::path& directory);
    // The reason the last Acquire failed, kept for the window to show; none after a successful one.
    static const std::optional<std::string>& LastFailure();
    // Lets go of directory's lock (tests, or a game that moves its data).
    static void Release(const std::filesystem::path& directory);
};

}  // namespace Quillo::Engine
