// The file protocol's edges that the save tests do not reach: modes under the umask, checked appends, and the
// names of set-aside copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/AtomicFile.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

namespace Quillo::Tests {
namespace {

using Engine::AtomicFile;
using ::testing::HasSubstr;

// Runs the file functions on a real temporary directory and lets the operating system set up the
// edge cases. The umask steers the modes, a pipe and a folder act as targets that are no regular
// file, and a size limit of 8 bytes makes writes fail. Modes are read back with stat, and the
// umask is put back at the end of a scope because it belongs to the whole process and would
// otherwise reach later tests.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // st_mode also holds the file type; 07777 keeps just the permission, setuid, setgid and sticky
    // bits.
    return info.st_mode & 07777;
}

// Sets the umask for one scope.
class ScopedUmask {
public:
    // umask sets the new mask and returns the old one in the same call, which is the value the
    // destructor puts back.
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }
    // A copy would restore the old mask a second time, at the end of its own scope.
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t _previous;
};

// The expected modes are 0666 without the bits of the mask: 077 leaves 0600, 022 leaves 0644 and
// 002 leaves 0664.
TEST(AtomicFile, ANewFileIsCreatedForEveryoneAndTheUmaskDecidesWhileAReplacedOneKeepsItsMode) {
    TemporaryDirectory dir;
    for (const auto& [mask, expected] : {std::pair<mode_t, mode_t>{077, 0600}, {022, 0644}, {002, 0664}}) {
        SCOPED_TRACE(mask);
        // The file from the previous mask has to go first, because a replaced file keeps its mode
        // and the new mask would not show.
        std::filesystem::remove(dir / "data.dat");
        {
            const ScopedUmask scoped(mask);
            ASSERT_TRUE(AtomicFile::Write(dir / "data.dat", "{}\n"));
            // The folder does not exist yet, so Write has to create it. It is removed after each
            // mask for the same reason.
            ASSERT_TRUE(AtomicFile::Write(dir / "new" / "preferences.json", "{}\n"));
        }
        EXPECT_EQ(ModeOf(dir / "data.dat"), expected);
        EXPECT_EQ(ModeOf(dir / "new" / "preferences.json"), expected);
        std::filesystem::remove_all(dir / "new");
    }
    ::chmod((dir / "data.dat").c_str(), 0640);
    // Under 077 a new file would get 0600, so the 0640 read below can only come from the file that
    // was replaced.
    const ScopedUmask scoped(077);
    ASSERT_TRUE(AtomicFile::Write(dir / "data.dat", "{\"Level\":1}\n"));
    EXPECT_EQ(ModeOf(dir / "data.dat"), 0640);
}

TEST(AtomicFile, AppendWritesOnlyToARegularFileWithoutBlockingAndChecksTheWrite) {
    TemporaryDirectory dir;
    ASSERT_TRUE(AtomicFile::Append(dir / "log.jsonl", "one\n"));
    ASSERT_TRUE(AtomicFile::Append(dir / "log.jsonl", "two\n"));
    EXPECT_EQ(dir.Read("log.jsonl"), "one\ntwo\n");

    // Opening a pipe for writing normally blocks until someone opens it for reading, which would
    // hang the test here.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const auto toPipe = AtomicFile::Append(dir / "pipe", "lost\n");  // no reader: must not wait for one
    EXPECT_FALSE(toPipe);
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(AtomicFile::Append(dir / "folder", "lost\n"));

    // The log already holds 8 bytes, two lines of four, so the next append begins right at the
    // limit.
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

// Today's UTC date as the stamp writes it, "20240131".
std::string UtcDateStamp() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()));
    return text;
}

// A copy set aside is named by the UTC moment (microseconds); two in the same moment both stay, neither replaced.
TEST(AtomicFile, ASetAsideCopyIsNamedByTheUtcMomentAndNeverReplacesAnother) {
    TemporaryDirectory dir;
    const auto path = dir.Path() / "data.dat";
    // The date is taken before and after the copies are made, since midnight UTC may pass in
    // between and a name may carry either day.
    const std::string before = UtcDateStamp();
    std::vector<std::string> moved;
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(AtomicFile::Write(path, text));
        const auto target = AtomicFile::SetAside(path, 2);
        ASSERT_TRUE(target.has_value());
        moved.push_back(target->filename().string());
    }
    const std::string after = UtcDateStamp();
    // Matches a name such as data.dat.broken-20240131T235959.123456Z, with -1 added when that name
    // is already taken. The first group is the date compared below.
    const std::regex form(R"(data\.dat\.broken-(\d{8})T([01]\d|2[0-3])[0-5]\d[0-5]\d\.\d{6}Z(-1)?)");
    for (const auto& name : moved) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(name, match, form)) << name;
        EXPECT_TRUE(match[1] == before || match[1] == after) << name;
    }
    EXPECT_NE(moved[0], moved[1]);
    // Looks at the directory as well, since two different names returned do not prove that both
    // files are there.
    EXPECT_EQ(dir.Names("data.dat.broken-").size(), 2U);
}

}  // namespace
}  // namespace Quillo::Tests
