// The file protocol's edges that the save tests do not reach: modes under the umask, and checked appends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

#include "engine/AtomicFile.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::AtomicFile;
using ::testing::HasSubstr;

mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Sets the umask for one scope.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

TEST(AtomicFile, ANewFileIsCreatedForEveryoneAndTheUmaskDecidesWhileAReplacedOneKeepsItsMode) {
    TemporaryDirectory dir;
    for (const auto& [mask, expected] : {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {002, 0664}}) {
        SCOPED_TRACE(mask);
        std::filesystem::remove(dir / "data.dat");
        {
            const ScopedUmask scoped(mask);
            ASSERT_TRUE(AtomicFile::Write(dir / "data.dat", "{}\n"));
            ASSERT_TRUE(AtomicFile::Write(dir / "new" / "preferences.json", "{}\n"));
        }
        EXPECT_EQ(ModeOf(dir / "data.dat"), expected);
        EXPECT_EQ(ModeOf(dir / "new" / "preferences.json"), expected);
        std::filesystem::remove_all(dir / "new");
    }
    ::chmod((dir / "data.dat").c_str(), 0640);
    const ScopedUmask scoped(077);
    ASSERT_TRUE(AtomicFile::Write(dir / "data.dat", "{\"Level\":1}\n"));
    EXPECT_EQ(ModeOf(dir / "data.dat"), 0640);
}

TEST(AtomicFile, AppendWritesOnlyToARegularFileWithoutBlockingAndChecksTheWrite) {
    TemporaryDirectory dir;
    ASSERT_TRUE(AtomicFile::Append(dir / "log.jsonl", "one\n"));
    ASSERT_TRUE(AtomicFile::Append(dir / "log.jsonl", "two\n"));
    EXPECT_EQ(dir.Read("log.jsonl"), "one\ntwo\n");

    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const auto toPipe = AtomicFile::Append(dir / "pipe", "lost\n");  // no reader: must not wait for one
    EXPECT_FALSE(toPipe);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(AtomicFile::Append(dir / "folder", "lost\n"));

    const FileSizeLimit full(8);  // the disk "fills up" after 8 bytes
    const auto cut = AtomicFile::Append(dir / "log.jsonl", "three\n");
    EXPECT_FALSE(cut);
    EXPECT_THAT(cut.error, HasSubstr("cannot write"));
}

TEST(AtomicFile, AFailedWriteNamesTheFileNotItsTemporaryCopy) {
    TemporaryDirectory dir;
    const FileSizeLimit full(8);
    const auto cut = AtomicFile::Write(dir / "data.dat", std::string(64, 'x'));
    EXPECT_FALSE(cut);
    EXPECT_THAT(cut.error, HasSubstr("cannot write " + (dir / "data.dat").string() + ":"));
    EXPECT_THAT(cut.error, ::testing::Not(HasSubstr(".tmp-")));
}

}  // namespace
}  // namespace Quillo::Tests
