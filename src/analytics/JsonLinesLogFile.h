// The event log's file: whole lines appended, the file kept to a size and off a disk the save needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quillo::Analytics {

class JsonLinesLogFile {
public:
    struct Limits {
        // Beyond this the file is moved to "<name>.1" (replacing the one before) and a new one started, so the log
        // never takes more than twice this.
        std::uint64_t maxFileBytes = std::uint64_t{8} << 20;
        // No line is appended while the file's disk has less free than this: the save file needs the room more.
        std::uint64_t freeSpaceFloor = std::uint64_t{32} << 20;
    };

    explicit JsonLinesLogFile(std::filesystem::path path) : JsonLinesLogFile(std::move(path), Limits{}) {}
    JsonLinesLogFile(std::filesystem::path path, Limits limits);

    // Appends line and a line feed, or nothing: a write cut short (a full disk) is cut back to the last whole
    // line, and so is a torn last line an earlier run left. Only a regular file is written, opened without
    // blocking. The first failure after a success logs one line; the lost events are not retried.
    bool Append(std::string_view line);

    const std::filesystem::path& Path() const { return _path; }
    // Where the file goes when it is full.
    std::filesystem::path RotatedPath() const;

private:
    // Logs the problem unless the one before it was logged and nothing was written since.
    void Report(const std::string& problem);

    std::filesystem::path _path;
    Limits _limits;
    bool _reported = false;
};

}  // namespace Quillo::Analytics
