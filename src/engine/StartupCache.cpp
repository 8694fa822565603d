#include "engine/StartupCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace Quillo::Engine {

namespace {

constexpr std::string_view Magic = "QCACHE1\n";
// Magic, key, payload size, payload checksum.
constexpr std::size_t HeaderSize = Magic.size() + 3 * sizeof(std::uint64_t);
// Far above any item (the pictures' atlas is the largest, a few MB), so a stray huge file is never read whole.
constexpr std::size_t MaxFileBytes = 64u << 20;

void PutWord(std::string& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t WordAt(std::string_view bytes, std::size_t offset) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]))
                 << (8 * i);
    return value;
}

}  // namespace

std::uint64_t StartupCache::HashBytes(const void* bytes, std::size_t size, std::uint64_t seed) {
    // Four independent lanes of eight bytes a step (a multiply and a fold each), so the multiplies overlap and
    // checking a few MB of cached pixels costs a fraction of a millisecond; the lanes are folded together at the
    // end and the last bytes go one by one.
    constexpr std::uint64_t Multiplier = 0xFF51AFD7ED558CCDULL;
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::uint64_t a = seed ^ (size * 0x9E3779B97F4A7C15ULL);
    std::uint64_t b = seed + 0x632BE59BD9B4E019ULL;
    std::uint64_t c = seed ^ 0xC2B2AE3D27D4EB4FULL;
    std::uint64_t d = seed - 0x165667B19E3779F9ULL;
    const auto step = [](std::uint64_t& lane, const unsigned char* at) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        lane = (lane ^ word) * Multiplier;
        lane ^= lane >> 32;
    };
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        step(a, data + i);
        step(b, data + i + 8);
        step(c, data + i + 16);
        step(d, data + i + 24);
    }
    std::uint64_t hash = a;
    for (const std::uint64_t lane : {b, c, d}) {
        hash = (hash ^ lane) * Multiplier;
        hash ^= hash >> 32;
    }
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * Multiplier;
        hash ^= hash >> 32;
    }
    for (; i < size; ++i) {
        hash = (hash ^ data[i]) * 1099511628211ULL;
        hash ^= hash >> 29;
    }
    return hash;
}

std::uint64_t StartupCache::Hash(std::string_view bytes, std::uint64_t seed) {
    return HashBytes(bytes.data(), bytes.size(), seed);
}

StartupCache::~StartupCache() {
    // Each writer writes what is pending before its thread stops.
    const std::lock_guard lock(_mutex);
    _writers.clear();
}

std::filesystem::path StartupCache::FileOf(std::string_view name) const {
    // Item names hold '/' and '@' (a mesh name, a font size): kept to a plain file name.
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        file.push_back(plain ? c : '_');
    }
    return _directory / (file + ".bin");
}

std::optional<std::string> StartupCache::Load(std::string_view name, std::uint64_t key) const {
    // Read in one go into a buffer of the file's size; only a regular file of a sane size is read.
    const int fd = ::open(FileOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= MaxFileBytes) {
        bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            done += static_cast<std::size_t>(count);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (bytes.size() < HeaderSize || std::string_view(bytes).substr(0, Magic.size()) != Magic) return std::nullopt;
    if (WordAt(bytes, Magic.size()) != key) return std::nullopt;
    const std::uint64_t size = WordAt(bytes, Magic.size() + 8);
    if (size != bytes.size() - HeaderSize) return std::nullopt;
    if (WordAt(bytes, Magic.size() + 16) != Hash(std::string_view(bytes).substr(HeaderSize))) return std::nullopt;
    bytes.erase(0, HeaderSize);
    return bytes;
}

bool StartupCache::Store(std::string_view name, std::uint64_t key, std::string_view bytes) const {
    std::string file(Magic);
    file.reserve(HeaderSize + bytes.size());
    PutWord(file, key);
    PutWord(file, bytes.size());
    PutWord(file, Hash(bytes));
    file.append(bytes);
    if (_writes == Writes::Background) {
        const std::lock_guard lock(_mutex);
        auto& writer = _writers[FileOf(name)];
        if (!writer) writer = std::make_unique<BackgroundFileWriter>(FileOf(name));
        writer->Submit(std::move(file), ++_generation);
        return true;
    }
    const auto written = AtomicFile::Write(FileOf(name), file);
    if (!written) Log::Warning("start-up cache not written: " + FileOf(name).string() + ": " + written.error);
    return written.ok;
}

}  // namespace Quillo::Engine
