/*
 * Lists the regular files under a folder, sorts their relative paths, and folds names and bytes
 * into one running 64-bit value. The fold depends on order, so the sort and the sequence of steps
 * per file shape the result as much as the bytes do.
 */
#include "app/replay/ContentHash.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

namespace Quillo::App::Replay {
namespace {

constexpr std::uint64_t FnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t FnvPrime = 1099511628211ULL;

void Mix(std::uint64_t& hash, const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= FnvPrime;
    }
}

}  // namespace

std::optional<std::string> ContentHash::Of(const std::filesystem::path& directory) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        // The authors' notes are no content: a README change leaves replays playable.
        if (it->is_regular_file(error) && it->path().extension() != ".md")
            files.push_back(it->path().lexically_relative(directory));
    }
    if (error) return std::nullopt;
    // Directory iteration has no set order; unsorted, the same folder could give two different
    // hashes.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = FnvOffset;
    std::vector<char> buffer(1 << 16);
    for (const auto& file : files) {
        // The generic form uses forward slashes, so the name hashes alike on every platform.
        const std::string name = file.generic_string();
        // The name and a separator, so that moving bytes between files changes the hash.
        Mix(hash, name.c_str(), name.size() + 1);
        std::ifstream in(directory / file, std::ios::binary);
        if (!in) return std::nullopt;
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read is usually short, so gcount decides: a 100000-byte file mixes 65536
            // bytes, then 34464.
            Mix(hash, buffer.data(), static_cast<std::size_t>(in.gcount()));
        }
        Mix(hash, "", 1);
    }
    // Sixteen digits and the terminator; leading zeros are kept, as the replay header needs
    // exactly 16 characters.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(text);
}

}  // namespace Quillo::App::Replay
