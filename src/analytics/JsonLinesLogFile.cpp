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

// Closes the descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { (void)Close(); }
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now and reports whether the close succeeded (a deferred write error can surface here).
    bool Close() { return _fd < 0 || ::close(std::exchange(_fd, -1)) == 0; }
    void Reset(int fd) {
        (void)Close();
        _fd = fd;
    }

private:
    int _fd;
};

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

bool JsonLinesLogFile::Append(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    Descriptor fd(OpenForAppend(_path));
    struct stat info {};
    const auto opened = [&] {
        if (!fd.Valid()) {
            Report("cannot write the event log: " + ErrnoText("cannot open", _path));
            return false;
        }
        if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            Report("cannot write the event log: " + _path.string() + " is not a regular file");
            return false;
        }
        return true;
    };
    if (!opened()) return false;
    struct statvfs disk {};
    if (::fstatvfs(fd.Get(), &disk) == 0 &&
        static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize < _limits.freeSpaceFloor) {
        Report("the event log stops while the disk of " + _path.string() + " has less than " +
               std::to_string(_limits.freeSpaceFloor) + " bytes free");
        return false;
    }
    // A torn last line (a crash or a full disk in an earlier run) is cut off before anything follows it.
    off_t whole = 0;
    if (!WholeLinesLength(fd.Get(), info.st_size, whole)) {
        Report("cannot write the event log: " + ErrnoText("cannot read", _path));
        return false;
    }
    if (whole != info.st_size && ::ftruncate(fd.Get(), whole) != 0) {
        Report("cannot write the event log: " + ErrnoText("cannot cut the torn last line of", _path));
        return false;
    }
    if (whole > 0 && static_cast<std::uint64_t>(whole) + text.size() > _limits.maxFileBytes) {
        if (::rename(_path.c_str(), RotatedPath().c_str()) != 0) {
            Report("the event log is full and cannot be moved aside: " + ErrnoText("cannot rename", _path));
            return false;
        }
        fd.Reset(OpenForAppend(_path));
        if (!opened()) return false;
        whole = info.st_size;
    }
    // Unbuffered, so every byte is checked as the system takes it; what a failed write left is taken back.
    if (!WriteAll(fd.Get(), text)) {
        const std::string problem = ErrnoText("cannot write", _path);
        (void)::ftruncate(fd.Get(), whole);
        Report("cannot write the event log: " + problem);
        return false;
    }
    if (!fd.Close()) {
        Report("cannot write the event log: " + ErrnoText("cannot close", _path));
        return false;
    }
    _reported = false;
    return true;
}

}  // namespace Quillo::Analytics
