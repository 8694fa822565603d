// Owns the safe handling of small state files: whole reads, atomic replacement, and setting damaged
// files aside instead of deleting them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quillo::Engine {

class AtomicFile {
public:
    struct ReadResult {
        enum class Status { Read, Missing, Failed };
        Status status = Status::Missing;
        std::string text;     // the whole content when Read
        std::string error;    // why reading failed when Failed, without the path ("is a directory, ...")
        int errorNumber = 0;  // the errno of a failed system call when Failed; 0 when the file is not usable as is
    };

    struct WriteResult {
        bool ok = false;
        std::string error;  // why writing failed when not ok
        explicit operator bool() const { return ok; }
    };

    // Reads the whole file. Anything but a regular file, or a file above maxBytes, is a failure, so a
    // pipe or a device at the path can never block or flood the reader.
    static ReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);

    // Replaces the file with text so that the path holds either the old or the new content, whole, even
    // when the process dies midway: a temporary file in the same directory is written, synced and
    // renamed over the path, then the directory is synced. Creates the directory when missing. A new file
    // is created 0666 and the umask decides; a replaced one keeps its mode.
    static WriteResult Write(const std::filesystem::path& path, std::string_view text);

    // Creates the directory and any missing parents (mode 0777 before the umask), syncing each parent that gained
    // an entry, so a directory made for a save survives a power loss with the save.
    static WriteResult CreateDirectories(const std::filesystem::path& directory);

    // Appends text to the file, creating it (0666 before the umask). Only a regular file is written, opened
    // without blocking, and the write itself is checked, not a buffer.
    static WriteResult Append(const std::filesystem::path& path, std::string_view text);

    // Removes temporary files that an interrupted Write of this path left behind.
    static void RemoveLeftovers(const std::filesystem::path& path);

    // Renames the file to "<name>.broken-<UTC time>" beside it and keeps only the newest keepCount of
    // those; returns the new path, or none when the rename failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::size_t keepCount);

    // The prefix shared by every set-aside copy of this path.
    static std::string SetAsidePrefix(const std::filesystem::path& path);
};

}  // namespace Quillo::Engine
