#include "engine/DataDirectoryLock.h"

#include <fcntl.h>
#include <unistd.h>
#if !defined(__EMSCRIPTEN__)
#include <sys/file.h>
#endif

#include <cerrno>
#include <cstring>
#include <map>
#include <system_error>

namespace Quillo::Engine {
namespace {

// One key per directory however it is spelt, so "dir" and "dir/." are one lock.
std::string Key(const std::filesystem::path& directory) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(directory, error);
    return (error ? directory.lexically_normal() : canonical).string();
}

// Process-wide by design: a lock belongs to the process, and flock locks of one process on two descriptors of
// the same file would refuse each other.
struct Held {
    std::map<std::string, int> descriptors;
    std::optional<std::string> lastFailure;
};

Held& State() {
    static Held held;
    return held;
}

// Exclusive and non-blocking: a second game gives up at once instead of waiting for the first to quit.
bool LockDescriptor(int fd) {
#if defined(__EMSCRIPTEN__)
    (void)fd;
    return true;  // one page, one game: nothing to exclude
#else
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
#endif
}

}  // namespace

std::optional<std::string> DataDirectoryLock::Acquire(const std::filesystem::path& directory) {
    auto& held = State();
    const auto key = Key(directory);
    if (held.descriptors.contains(key)) {
        held.lastFailure.reset();
        return std::nullopt;
    }
    const auto file = directory / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) {
        held.lastFailure = "cannot lock the data directory " + directory.string() + ": cannot open " + file.string() +
                           ": " + std::strerror(errno);
        return held.lastFailure;
    }
    if (!LockDescriptor(fd)) {
        const int lockError = errno;
        ::close(fd);
        held.lastFailure =
            lockError == EWOULDBLOCK
                ? "another quillo is using the data directory " + directory.string() +
                      "; quit it first, or pass --data-dir with another directory"
                : "cannot lock the data directory " + directory.string() + ": " + std::strerror(lockError);
        return held.lastFailure;
    }
    held.descriptors.emplace(key, fd);
    held.lastFailure.reset();
    return std::nullopt;
}

bool DataDirectoryLock::Holds(const std::filesystem::path& directory) {
    return State().descriptors.contains(Key(directory));
}

const std::optional<std::string>& DataDirectoryLock::LastFailure() { return State().lastFailure; }

void DataDirectoryLock::Release(const std::filesystem::path& directory) {
    auto& held = State();
    const auto found = held.descriptors.find(Key(directory));
    if (found == held.descriptors.end()) return;
    ::close(found->second);  // closing the only descriptor of the lock releases it
    held.descriptors.erase(found);
}

}  // namespace Quillo::Engine
