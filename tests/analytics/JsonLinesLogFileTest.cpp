// The event log's file: only whole lines, a torn tail cut off, a size it rotates at and a free-space floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "analytics/JsonLinesLogFile.h"
#include "engine/Log.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

namespace {

using Quillo::Analytics::JsonLinesLogFile;
using Quillo::Tests::TemporaryDirectory;

// Gathers the warnings logged while alive.
class LoggedLines {
public:
    LoggedLines()
        : _previous(Quillo::Engine::Log::SetSink([this](auto, std::string_view line) { lines.emplace_back(line); })) {}
    ~LoggedLines() { Quillo::Engine::Log::SetSink(_previous); }
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;
    std::vector<std::string> lines;

private:
    Quillo::Engine::Log::Sink _previous;
};

TEST(JsonLinesLogFileTest, ATornLastLineIsCutOffBeforeTheNextOne) {
    TemporaryDirectory directory;
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"{\"event\":\"GameStart\"}\n{\"event\":\"SetPla", "{\"event\":\"GameStart\"}\n{\"n\":1}\n"},
        {"{\"event\":\"SetPla", "{\"n\":1}\n"},  // nothing whole at all
        {"{\"event\":\"GameStart\"}\n", "{\"event\":\"GameStart\"}\n{\"n\":1}\n"},
        {"", "{\"n\":1}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        directory.Write("log.jsonl", c.before);
        JsonLinesLogFile file(directory / "log.jsonl");
        EXPECT_TRUE(file.Append("{\"n\":1}"));
        EXPECT_EQ(directory.Read("log.jsonl"), c.after);
    }
    // A torn line longer than one read of the tail is found all the same.
    const std::string longLine = "{\"a\":1}\n{\"pad\":\"" + std::string(10000, 'x');
    directory.Write("log.jsonl", longLine);
    EXPECT_TRUE(JsonLinesLogFile(directory / "log.jsonl").Append("{\"n\":1}"));
    EXPECT_EQ(directory.Read("log.jsonl"), "{\"a\":1}\n{\"n\":1}\n");
}

// A full disk in the middle of a line takes the part written back: the file still ends at a whole line, and the
// next line once there is room follows it directly.
TEST(JsonLinesLogFileTest, AWriteCutShortLeavesOnlyWholeLinesAndIsLoggedOnce) {
    TemporaryDirectory directory;
    const std::string first = "{\"event\":\"GameStart\"}\n";
    directory.Write("log.jsonl", first);
    JsonLinesLogFile file(directory / "log.jsonl");
    LoggedLines logged;
    {
        const Quillo::Tests::FileSizeLimit full(first.size() + 10);  // room for part of the next line only
        EXPECT_FALSE(file.Append("{\"event\":\"SetPlayerLevel\",\"value\":3}"));
        EXPECT_FALSE(file.Append("{\"event\":\"SetPlayerXp\",\"value\":40}"));
    }
    EXPECT_EQ(directory.Read("log.jsonl"), first);
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("cannot write"), std::string::npos) << logged.lines[0];

    EXPECT_TRUE(file.Append("{\"event\":\"ClearPlayerXp\"}"));
    EXPECT_EQ(directory.Read("log.jsonl"), first + "{\"event\":\"ClearPlayerXp\"}\n");
}

TEST(JsonLinesLogFileTest, AFullFileIsMovedAsideSoTheLogKeepsWithinTwiceTheCap) {
    TemporaryDirectory directory;
    const std::string line = "{\"event\":\"LevelStart\",\"attempt\":1}";  // 35 bytes with its line feed: two fit in 100
    JsonLinesLogFile file(directory / "log.jsonl", {100, 0});
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(file.Append(line));
    const std::string two = line + "\n" + line + "\n";
    EXPECT_EQ(directory.Read("log.jsonl"), two) << "the newest lines are in the file itself";
    EXPECT_EQ(directory.Read("log.jsonl.1"), two) << "the lines before them in the one moved aside";
    EXPECT_EQ(file.RotatedPath(), directory / "log.jsonl.1");
    EXPECT_FALSE(std::filesystem::exists(directory / "log.jsonl.2"));
}

// One open for many lines, each whole in the file as soon as it is appended; a file moved away or deleted under
// the open log is started again at the path.
TEST(JsonLinesLogFileTest, TheFileStaysOpenAndIsOpenedAgainWhenMovedAwayOrDeleted) {
    TemporaryDirectory directory;
    JsonLinesLogFile file(directory / "log.jsonl");
    std::string expected;
    for (int i = 0; i < 3; ++i) {
        const std::string line = "{\"n\":" + std::to_string(i) + "}";
        ASSERT_TRUE(file.Append(line));
        expected += line + "\n";
        EXPECT_EQ(directory.Read("log.jsonl"), expected);
    }
    EXPECT_EQ(file.OpenCount(), 1u);

    std::filesystem::rename(directory / "log.jsonl", directory / "moved.jsonl");
    ASSERT_TRUE(file.Append("{\"n\":3}"));
    EXPECT_EQ(directory.Read("log.jsonl"), "{\"n\":3}\n");
    EXPECT_EQ(directory.Read("moved.jsonl"), expected) << "nothing more goes to the file moved away";
    EXPECT_EQ(file.OpenCount(), 2u);

    std::filesystem::remove(directory / "log.jsonl");
    ASSERT_TRUE(file.Append("{\"n\":4}"));
    EXPECT_EQ(directory.Read("log.jsonl"), "{\"n\":4}\n");
    EXPECT_EQ(file.OpenCount(), 3u);
}

// Below the floor nothing is appended, with one line; above it again the log goes on.
TEST(JsonLinesLogFileTest, NoLineIsAppendedBelowTheFreeSpaceFloor) {
    TemporaryDirectory directory;
    LoggedLines logged;
    JsonLinesLogFile starved(directory / "log.jsonl", {1 << 20, std::numeric_limits<std::uint64_t>::max()});
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(starved.Append("{\"event\":\"GameStart\"}"));
    EXPECT_EQ(directory.Read("log.jsonl"), "");
    ASSERT_EQ(logged.lines.size(), 1u);
    EXPECT_NE(logged.lines[0].find("free"), std::string::npos) << logged.lines[0];

    JsonLinesLogFile roomy(directory / "log.jsonl", {1 << 20, 1});
    EXPECT_TRUE(roomy.Append("{\"event\":\"GameStart\"}"));
    EXPECT_EQ(directory.Read("log.jsonl"), "{\"event\":\"GameStart\"}\n");
}

}  // namespace
