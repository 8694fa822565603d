#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

namespace Quillo::Engine {
namespace {

constexpr std::string_view TemporaryInfix = ".tmp-";
constexpr std::string_view TemporaryPattern = "XXXXXX";
constexpr std::string_view SetAsideInfix = ".broken-";

std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// What went wrong with a file the caller names itself.
std::string ReasonText(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a directory";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is a special file";
}

// Closes the descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now and reports whether the close succeeded (a deferred write error can surface here).
    bool Close() {
        const int fd = _fd;
        _fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int _fd;
};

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

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
    const auto parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// Syncs the directory so that a rename in it survives a power loss.
bool SyncDirectory(const std::filesystem::path& directory) {
    FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) return false;
    // Some file systems cannot sync a directory; the rename itself is still atomic there.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) return false;
    return true;
}

// "20240131T235959.123456Z": sorts by time as text. Computed in 64 bits, not through time_t, which is 32 bits in
// the WebAssembly build and would write years from 2038 on as 1901.
std::string UtcStamp() {
    using namespace std::chrono;
    const auto now = floor<microseconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const long long micros = (now - day).count();
    const long long seconds = micros / 1'000'000;
    char text[128];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02lld%02lld%02lld.%06lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), seconds / 3600,
                  seconds / 60 % 60, seconds % 60, micros % 1'000'000);
    return text;
}

// Renames without replacing anything already at the target.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // The file system cannot refuse a replace itself; check first instead.
    std::error_code error;
    if (std::filesystem::exists(to, error) || error) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void KeepNewest(const std::filesystem::path& directory, const std::string& prefix, std::size_t keepCount) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    if (names.size() <= keepCount) return;
    std::sort(names.begin(), names.end(), std::greater<>());
    for (std::size_t i = keepCount; i < names.size(); ++i) std::filesystem::remove(directory / names[i], error);
}

// Creates "<path>.tmp-XXXXXX" with a fresh random suffix, exclusively, with mode 0666 before the umask; fills
// name. mkstemp would create it 0600, and reading the umask to widen that is not safe beside other threads.
int CreateTemporary(const std::filesystem::path& path, std::string& name) {
    static constexpr std::string_view Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Reseeded in a forked child, so parent and child do not walk the same names.
    thread_local pid_t seededFor = 0;
    thread_local std::mt19937_64 random;
    if (seededFor != ::getpid()) {
        seededFor = ::getpid();
        random.seed(std::random_device{}() ^ (static_cast<std::uint64_t>(seededFor) << 32));
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = path.string();
        name.append(TemporaryInfix);
        for (std::size_t i = 0; i < TemporaryPattern.size(); ++i) name.push_back(Letters[random() % Letters.size()]);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

AtomicFile::WriteResult AtomicFile::CreateDirectories(const std::filesystem::path& directory) {
    WriteResult result;
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        result.ok = true;
        return result;
    }
    // The missing directories, innermost first.
    std::vector<std::filesystem::path> missing;
    auto at = directory.lexically_normal();
    if (!at.has_filename()) at = at.parent_path();  // "dir/" names dir
    for (; !at.empty() && at != at.root_path() && !std::filesystem::exists(at, error); at = at.parent_path())
        missing.push_back(at);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) {
            result.error = ErrnoText("cannot create", *it);
            return result;
        }
        // The new entry lives in its parent: without syncing the parent a power loss can drop the directory
        // and everything saved in it.
        if (!SyncDirectory(DirectoryOf(*it))) {
            result.error = ErrnoText("cannot sync", DirectoryOf(*it));
            return result;
        }
    }
    if (!std::filesystem::is_directory(directory, error)) {
        result.error = directory.string() + " is not a directory";
        return result;
    }
    result.ok = true;
    return result;
}

AtomicFile::WriteResult AtomicFile::Append(const std::filesystem::path& path, std::string_view text) {
    WriteResult result;
    // Non-blocking, so a pipe at the path fails at once instead of waiting for a reader.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd.Valid()) {
        result.error = ErrnoText("cannot open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = ErrnoText("cannot inspect", path);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = path.string() + " " + KindOf(info.st_mode) + ", not a regular file";
        return result;
    }
    // Unbuffered: every byte is checked as it is handed to the system, and so is the close.
    if (!WriteAll(fd.Get(), text)) {
        result.error = ErrnoText("cannot write", path);
        return result;
    }
    if (!fd.Close()) {
        result.error = ErrnoText("cannot close", path);
        return result;
    }
    result.ok = true;
    return result;
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    ReadResult result;
    // Non-blocking so that opening a pipe left at the path cannot wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.status = ReadResult::Status::Failed;
        result.errorNumber = errno;
        result.error = ReasonText("cannot be opened");
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.status = ReadResult::Status::Failed;
        result.errorNumber = errno;
        result.error = ReasonText("cannot be inspected");
        return result;
    }
    result.status = ReadResult::Status::Failed;
    if (!S_ISREG(info.st_mode)) {
        result.error = KindOf(info.st_mode) + ", not a regular file";
        return result;
    }
    const std::string tooLarge = "is larger than " + std::to_string(maxBytes) + " bytes";
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.error = tooLarge;
        return result;
    }
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            result.errorNumber = errno;
            result.error = ReasonText("cannot be read");
            return result;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > maxBytes) {
            result.error = tooLarge;
            return result;
        }
    }
    result.status = ReadResult::Status::Read;
    result.text = std::move(text);
    return result;
}

AtomicFile::WriteResult AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    WriteResult result;
    const auto directory = DirectoryOf(path);
    if (auto created = CreateDirectories(directory); !created) return created;

    // A new file gets 0666 and the umask decides, as with any other program; a replaced file keeps its mode.
    struct stat existing {};
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    std::string temporary;
    FileDescriptor fd(CreateTemporary(path, temporary));
    if (!fd.Valid()) {
        result.error = ErrnoText("cannot create a temporary file in", directory);
        return result;
    }
    // Named by the file it stands for: the temporary's random name means nothing to a reader.
    const auto fail = [&](std::string_view what) {
        result.error = ErrnoText(what, path);
        fd.Close();
        ::unlink(temporary.c_str());
        return result;
    };

    if (replacing && ::fchmod(fd.Get(), existing.st_mode & 07777) != 0) return fail("cannot set the mode of");
    if (!WriteAll(fd.Get(), text)) return fail("cannot write");
    if (::fsync(fd.Get()) != 0) return fail("cannot sync");
    if (!fd.Close()) return fail("cannot close");
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        result.error = ErrnoText("cannot rename a temporary file to", path);
        ::unlink(temporary.c_str());
        return result;
    }
    if (!SyncDirectory(directory)) {
        result.error = ErrnoText("cannot sync", directory);
        return result;
    }
    result.ok = true;
    return result;
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(TemporaryInfix);
    const std::size_t length = prefix.size() + TemporaryPattern.size();
    std::error_code error;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(DirectoryOf(path), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == length && name.starts_with(prefix)) leftovers.push_back(it->path());
    }
    for (const auto& leftover : leftovers) std::filesystem::remove(leftover, error);
}

std::string AtomicFile::SetAsidePrefix(const std::filesystem::path& path) {
    return path.filename().string() + std::string(SetAsideInfix);
}

std::optional<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& path, std::size_t keepCount) {
    const auto directory = DirectoryOf(path);
    const std::string prefix = SetAsidePrefix(path);
    const std::string base = prefix + UtcStamp();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto target = directory / (attempt == 0 ? base : base + "-" + std::to_string(attempt));
        if (RenameNoReplace(path, target)) {
            KeepNewest(directory, prefix, std::max<std::size_t>(keepCount, 1));
            return target;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Quillo::Engine
