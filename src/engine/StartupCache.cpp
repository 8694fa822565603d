#include "engine/StartupCache.h"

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
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::uint64_t hash = seed;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::uint64_t StartupCache::Hash(std::string_view bytes, std::uint64_t seed) {
    return HashBytes(bytes.data(), bytes.size(), seed);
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
    auto read = AtomicFile::Read(FileOf(name), MaxFileBytes);
    if (read.status != AtomicFile::ReadResult::Status::Read) return std::nullopt;
    const std::string_view bytes = read.text;
    if (bytes.size() < HeaderSize || bytes.substr(0, Magic.size()) != Magic) return std::nullopt;
    if (WordAt(bytes, Magic.size()) != key) return std::nullopt;
    const std::uint64_t size = WordAt(bytes, Magic.size() + 8);
    if (size != bytes.size() - HeaderSize) return std::nullopt;
    if (WordAt(bytes, Magic.size() + 16) != Hash(bytes.substr(HeaderSize))) return std::nullopt;
    read.text.erase(0, HeaderSize);
    return std::move(read.text);
}

bool StartupCache::Store(std::string_view name, std::uint64_t key, std::string_view bytes) const {
    std::string file(Magic);
    file.reserve(HeaderSize + bytes.size());
    PutWord(file, key);
    PutWord(file, bytes.size());
    PutWord(file, Hash(bytes));
    file.append(bytes);
    const auto written = AtomicFile::Write(FileOf(name), file);
    if (!written) Log::Warning("start-up cache not written: " + FileOf(name).string() + ": " + written.error);
    return written.ok;
}

}  // namespace Quillo::Engine
