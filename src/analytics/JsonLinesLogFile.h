// The event log's file: whole lines appended, the file kept to a size and off a disk the save needs; held open
// from the first line to the end.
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
    JsonLinesLogFile(const JsonLinesLogFile&) = delete;
    JsonLinesLogFile& operator=(const JsonLinesLogFile&) = delete;
    ~JsonLinesLogFile();

    // Appends line and a line feed, or nothing, with one unbuffered write: the line is whole in the file when
    // this returns. A write cut short (a full disk) is cut back to the last whole line, and so is a torn last line
    // an earlier run left. Only a regular file is written, opened without blocking; the file stays open, and is
    // opened again when it was moved away or deleted. The first failure after a success logs one line; the lost
    // events are not retried.
    bool Append(std::string_view line);

    const std::filesystem::path& Path() const { return _path; }
    // Where the file goes when it is full.
    std::filesystem::path RotatedPath() const;
    // How many times the file was opened, for measuring the log's cost.
    std::uint64_t OpenCount() const { return _opens; }

private:
    // Opens the file at the path and cuts a torn last line off; false (reported) when it cannot be written.
    bool Open();
    void Close();
    // Whether the path no longer names the open file (moved aside, deleted or replaced).
    bool MovedAway() const;
    // Whether the disk has room above the floor, asked again after every SpaceCheckBytes written.
    bool RoomOnDisk();
    // Logs the problem unless the one before it was logged and nothing was written since.
    void Report(const std::string& problem);

    std::filesystem::path _path;
    Limits _limits;
    bool _reported = false;
    int _fd = -1;
    std::uint64_t _size = 0;  // the file's length, all whole lines
    std::uint64_t _device = 0;
    std::uint64_t _inode = 0;
    std::uint64_t _writtenSinceSpaceCheck = 0;
    bool _spaceChecked = false;
    std::uint64_t _opens = 0;
};

}  // namespace Quillo::Analytics
