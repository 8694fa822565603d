// The start-up cache trusts a file only for its key and whole: anything else reads as missing, to be made again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/StartupCache.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::StartupCache;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, as
// the iterators then meet at once.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is closed at the end of the statement, so the bytes are in the file before
// the caller loads it.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(StartupCache, AnItemIsReadBackOnlyForTheKeyItWasStoredWith) {
    TemporaryDirectory dir;
    const StartupCache cache(dir / "cache");
    EXPECT_FALSE(cache.Load("mask/Cube", 1));
    // The explicit length keeps the zero byte and what follows it; built from the literal alone,
    // the string would end after "pix".
    const std::string bytes("pix\0els", 7);
    ASSERT_TRUE(cache.Store("mask/Cube", 1, bytes));
    EXPECT_EQ(cache.Load("mask/Cube", 1), bytes);
    EXPECT_FALSE(cache.Load("mask/Cube", 2));
    EXPECT_FALSE(cache.Load("mask/Cone", 1));
    // A new key replaces the file; an empty item is an item.
    ASSERT_TRUE(cache.Store("mask/Cube", 2, ""));
    // A miss tests false, while a stored empty item must equal an empty string, so the result has
    // to keep the two apart.
    EXPECT_EQ(cache.Load("mask/Cube", 2), "");
    EXPECT_FALSE(cache.Load("mask/Cube", 1));
}

TEST(StartupCache, TheHashChangesWithAnyOneByteTheLengthAndTheSeed) {
    std::string bytes(100, '\0');
    // The product is cut to a byte, so it wraps: index 37 gives 259, stored as 3. Neighbouring
    // bytes still differ.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    const std::uint64_t hash = StartupCache::Hash(bytes);
    // Every lane of the wide steps, their edges and the tail.
    for (const std::size_t at : {0u, 7u, 8u, 15u, 16u, 24u, 31u, 32u, 63u, 64u, 95u, 96u, 99u}) {
        // Only the lowest bit of one byte changes, each time in a fresh copy, so a failure points
        // at that position alone.
        std::string changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ 1);
        EXPECT_NE(StartupCache::Hash(changed), hash) << "byte " << at;
    }
    EXPECT_NE(StartupCache::Hash(std::string_view(bytes).substr(0, 99)), hash);
    EXPECT_NE(StartupCache::Hash(bytes, 12345), hash);
    EXPECT_EQ(StartupCache::Hash(bytes), hash);
}

TEST(StartupCache, DamagedTruncatedOrForeignFilesAreIgnored) {
    TemporaryDirectory dir;
    const StartupCache cache(dir / "cache");
    const std::string payload(1000, 'x');
    ASSERT_TRUE(cache.Store("atlas", 7, payload));
    const auto file = cache.FileOf("atlas");
    const std::string good = ReadAll(file);
    std::string flipped = good;
    // One changed bit leaves the file's size as it was, so a check of the length alone would miss
    // it.
    flipped[flipped.size() - 10] ^= 0x20;
    std::string header = good;
    header[2] = 'X';
    for (const std::string& broken : {good.substr(0, good.size() - 1), good.substr(0, 12), std::string(), flipped,
                                      header, good + "tail", std::string(5000, '\0')}) {
        WriteAll(file, broken);
        EXPECT_FALSE(cache.Load("atlas", 7)) << broken.size() << " bytes";
    }
    // Not a file at all.
    std::filesystem::remove(file);
    // The path now exists but holds a directory, which must read as a miss and not as an error.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(cache.Load("atlas", 7));
}

TEST(StartupCache, BackgroundWritesAreWholeOnceTheCacheIsGone) {
    TemporaryDirectory dir;
    const std::string big(3u << 20, 'p');
    {
        // The inner block matters: destroying this cache must finish its pending writes before the
        // next one reads the folder. Both "pictures" items share a name and key, so the later, 3
        // MiB one must win over "old".
        const StartupCache cache(dir / "cache", StartupCache::Writes::Background);
        ASSERT_TRUE(cache.Store("pictures", 9, "old"));
        ASSERT_TRUE(cache.Store("pictures", 9, big));
        ASSERT_TRUE(cache.Store("mask", 3, "mask"));
    }
    const StartupCache cache(dir / "cache");
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole 3 MiB string.
    EXPECT_TRUE(cache.Load("pictures", 9) == big);
    EXPECT_EQ(cache.Load("mask", 3), "mask");
}

TEST(StartupCache, AnUnwritableFolderOnlyCostsTheItem) {
    // Folders cannot be created under /proc, so the store fails; it must report false and not
    // throw.
    const StartupCache cache("/proc/quillo-no-cache-here");
    EXPECT_FALSE(cache.Store("mask", 1, "bytes"));
    EXPECT_FALSE(cache.Load("mask", 1));
}

}  // namespace
}  // namespace Quillo::Tests
