// Owns the files of things the game makes at start and keeps between games (hole masks, glyph atlases, the
// form pictures): one file per item in a cache folder, trusted only when its key and checksum match.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/BackgroundFileWriter.h"

namespace Quillo::Engine {

class StartupCache {
public:
    // A 64-bit FNV-1a hash, chained through seed: the key of an item is the hash of everything it is made from
    // (its input bytes and the version of the code that makes it).
    static constexpr std::uint64_t HashSeed = 1469598103934665603ULL;
    static std::uint64_t Hash(std::string_view bytes, std::uint64_t seed = HashSeed);
    static std::uint64_t HashBytes(const void* bytes, std::size_t size, std::uint64_t seed = HashSeed);

    // Now: Store writes before it returns. Background: Store hands the file to a writer thread and returns at
    // once (the game's frames never wait for a disk sync); the cache waits for those writes when it goes.
    enum class Writes { Now, Background };
    explicit StartupCache(std::filesystem::path directory, Writes writes = Writes::Now)
        : _directory(std::move(directory)), _writes(writes) {}
    ~StartupCache();
    StartupCache(const StartupCache&) = delete;
    StartupCache& operator=(const StartupCache&) = delete;

    // The item's bytes when its file holds them for this key, whole; none when it is missing, made from other
    // inputs, truncated or damaged (the caller makes the item again and stores it).
    std::optional<std::string> Load(std::string_view name, std::uint64_t key) const;
    // Replaces the item's file atomically; false (with a log line) when it cannot be written, which costs only
    // the time to make the item again next start. In the background it is true once handed over.
    bool Store(std::string_view name, std::uint64_t key, std::string_view bytes) const;

    const std::filesystem::path& Directory() const { return _directory; }
    std::filesystem::path FileOf(std::string_view name) const;

private:
    std::filesystem::path _directory;
    Writes _writes;
    mutable std::mutex _mutex;
    mutable std::map<std::filesystem::path, std::unique_ptr<BackgroundFileWriter>> _writers;
    mutable std::uint64_t _generation = 0;
};

}  // namespace Quillo::Engine
