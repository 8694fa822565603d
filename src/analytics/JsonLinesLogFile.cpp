#include "analytics/JsonLinesLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/Log.h"

namespace Quillo::Analytics {
namespace {

// The disk's free space is asked again after this much is written: a line is a few dozen bytes, so the floor
// is never overrun by more than this.
constexpr std::uint64_t SpaceCheckBytes = 64 << 10;

std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Read and write for the torn-line check; non-blocking so a pipe at the path fails at once.
int OpenForAppend(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

// The length of the file up to and including its last line feed (0 when it has none): what is left when a torn
// last line is cut off.
bool WholeLinesLength(int fd, off_t size, off_t& length) {
    length = size;
    char last = '\n';
    if (size == 0) return true;
    if (::pread(fd, &last, 1, size - 1) != 1) return false;
    if (last == '\n') return true;
    char buffer[4096];
    for (off_t end = size - 1; end > 0;) {
        const off_t start = end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        const auto count = static_cast<std::size_t>(end - start);
        if (::pread(fd, buffer, count, start) != static_cast<ssize_t>(count)) return false;
        for (std::size_t i = count; i > 0; --i)
            if (buffer[i - 1] == '\n') {
                length = start + static_cast<off_t>(i);
                return true;
            }
        end = start;
    }
    length = 0;
    return true;
}

// Writes all of text, or reports how far it got.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

JsonLinesLogFile::JsonLinesLogFile(std::filesystem::path path, Limits limits)
    : _path(std::move(path)), _limits(limits) {}

JsonLinesLogFile::~JsonLinesLogFile() { Close(); }

std::filesystem::path JsonLinesLogFile::RotatedPath() const {
    std::filesystem::path rotated = _path;
    rotated += ".1";
    return rotated;
}

void JsonLinesLogFile::Report(const std::string& problem) {
    if (_reported) return;
    _reported = true;
    Engine::Log::Warning("Analytics: " + problem);
}

void JsonLinesLogFile::Close() {
    if (_fd >= 0) (void)::close(std::exchange(_fd, -1));
}

bool JsonLinesLogFile::Open() {
    Close();
    _fd = OpenForAppend(_path);
    ++_opens;
    if (_fd < 0) {
        Report("cannot write the event log: " + ErrnoText("cannot open", _path));
        return false;
    }
    struct stat info {};
    if (::fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Report("cannot write the event log: " + _path.string() + " is not a regular file");
        Close();
        return false;
    }
    // A torn last line (a crash or a full disk in an earlier run) is cut off before anything follows it.
    off_t whole = 0;
    if (!WholeLinesLength(_fd, info.st_size, whole)) {
        Report("cannot write the event log: " + ErrnoText("cannot read", _path));
        Close();
        return false;
    }
    if (whole != info.st_size && ::ftruncate(_fd, whole) != 0) {
        Report("cannot write the event log: " + ErrnoText("cannot cut the torn last line of", _path));
        Close();
        return false;
    }
    _size = static_cast<std::uint64_t>(whole);
    _device = static_cast<std::uint64_t>(info.st_dev);
    _inode = static_cast<std::uint64_t>(info.st_ino);
    _spaceChecked = false;
    return true;
}

bool JsonLinesLogFile::MovedAway() const {
    struct stat info {};
    return ::stat(_path.c_str(), &info) != 0 || static_cast<std::uint64_t>(info.st_ino) != _inode ||
           static_cast<std::uint64_t>(info.st_dev) != _device;
}

bool JsonLinesLogFile::RoomOnDisk() {
    if (_spaceChecked && _writtenSinceSpaceCheck < SpaceCheckBytes) return true;
    struct statvfs disk {};
    if (::fstatvfs(_fd, &disk) == 0 &&
        static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < _limits.freeSpaceFloor) {
        _spaceChecked = false;  // asked again with the next line
        Report("the event log stops while the disk of " + _path.string() + " has less than " +
               std::to_string(_limits.freeSpaceFloor) + " bytes free");
        return false;
    }
    _spaceChecked = true;
    _writtenSinceSpaceCheck = 0;
    return true;
}

bool JsonLinesLogFile::Append(std::string_view line) {
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line);
    text.push_back('\n');
    if (_fd >= 0 && MovedAway()) Close();
    if (_fd < 0 && !Open()) return false;
    if (!RoomOnDisk()) return false;
    if (_size > 0 && _size + text.size() > _limits.maxFileBytes) {
        Close();
        if (::rename(_path.c_str(), RotatedPath().c_str()) != 0) {
            Report("the event log is full and cannot be moved aside: " + ErrnoText("cannot rename", _path));
            return false;
        }
        if (!Open()) return false;
    }
    // Unbuffered, so every byte is checked as the system takes it; what a failed write left is taken back.
    if (!WriteAll(_fd, text)) {
        const std::string problem = ErrnoText("cannot write", _path);
        (void)::ftruncate(_fd, static_cast<off_t>(_size));
        Report("cannot write the event log: " + problem);
        return false;
    }
    _size += text.size();
    _writtenSinceSpaceCheck += text.size();
    _reported = false;
    return true;
}

}  // namespace Quillo::Analytics
