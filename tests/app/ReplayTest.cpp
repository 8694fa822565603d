// Replays from the command line: a recorded game played back gives the same trace, summaries and save; a replay
// for other content, another version or a damaged file is refused with one line; the simulated person.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Quillo::Tests::TemporaryDirectory;

// Each test runs the built program as a process of its own through the shell and judges it by exit
// code, both output streams and the files left in a data directory. Run gathers the first three
// into a Result, while Data and File name places inside one temporary directory. RecordScripted
// makes the replay that the comparison and refusal tests start from, so its exit code is checked
// before the file is used. Runs within a test overwrite the same two output files, which is why a
// Result holds copies of the text.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Bytes are kept as they are, so saves compare exactly. A file that cannot be opened reads as
// empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// text is on file before the next Run starts.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class ReplayTest : public ::testing::Test {
protected:
    // The arguments reach the shell as written, so the caller quotes paths and scripts that hold
    // spaces.
    Result Run(const std::string& arguments) const {
        const fs::path out = dir.Path() / "out.txt", err = dir.Path() / "err.txt";
        const std::string command =
            std::string("'") + QUILLO_BINARY + "' " + arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        // system waits for the command to end, so both output files are complete when they are
        // read.
        const int status = std::system(command.c_str());
        // An exit status lies between 0 and 255, so -1 cannot be mistaken for one.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
    // Makes the directory as well as the option. One that already exists keeps its contents, so a
    // name used twice in a test carries its save into the second run.
    std::string Data(const std::string& name) const {
        fs::create_directories(dir.Path() / name);
        return "--data-dir '" + (dir.Path() / name).string() + "'";
    }
    fs::path File(const std::string& name) const { return dir.Path() / name; }

    // A scripted game: the automatic player's runs with keys pressed in them, recorded.
    Result RecordScripted(const std::string& data, const fs::path& replay) const {
        // Seed and clock are fixed so that neither varies between recordings. The double quotes
        // keep the script, which has spaces, one argument.
        return Run("--headless --auto --walls 6 --runs 2 --seed 5 --now 2026-03-28T10:00:00 --trace " + Data(data) +
                   " --press \"0.5:space 3:esc 4:p 9:tap:540,1700 22:space 23:tap:540,1300\" --record '" +
                   replay.string() + "'");
    }

    // The fixture is built anew for each test, so no test finds another's saves or replays.
    TemporaryDirectory dir;
};

TEST_F(ReplayTest, ARecordedGameAndItsReplayGiveTheSameTraceSummariesAndSave) {
    // The recorded game starts from a save with progress, which the replay carries into an empty directory.
    fs::create_directories(File("recorded"));
    // The stream creates the file but not its directory, and the save must be there before the
    // recording starts.
    WriteFile(File("recorded/data.dat"), R"({"Level":2,"Experience":10})");
    const Result recorded = RecordScripted("recorded", File("game.replay"));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    ASSERT_NE(recorded.out.find("run 2:"), std::string::npos) << recorded.out;

    // Walls, runs, seed, clock and key presses are not repeated here: they have to come from the
    // replay.
    const Result replayed = Run("--replay '" + File("game.replay").string() + "' --trace " + Data("replayed"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
    EXPECT_EQ(ReadFile(File("replayed/data.dat")), ReadFile(File("recorded/data.dat")));

    // The simulated person's game replays too: its draws come from the seed the replay carries.
    const std::string person = "--headless --player human:reaction=0.4,errors=0.05,late=0.3 --runs 3 --seed 4 --trace ";
    const Result played = Run(person + Data("person") + " --record '" + File("person.replay").string() + "'");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Result again = Run("--replay '" + File("person.replay").string() + "' --trace " + Data("person-again"));
    EXPECT_EQ(again.out, played.out);
    EXPECT_EQ(ReadFile(File("person-again/data.dat")), ReadFile(File("person/data.dat")));

    // The recorded directory now holds the game's end, not its start: the replay never plays over it.
    const Result over = Run("--replay '" + File("game.replay").string() + "' " + Data("recorded"));
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_NE(over.err.find("another save"), std::string::npos) << over.err;
}

TEST_F(ReplayTest, AReplayForChangedContentIsRefusedWithOneLine) {
    ASSERT_EQ(RecordScripted("recorded", File("game.replay")).exitCode, 0);
    fs::copy(QUILLO_SOURCE_DIR "/content", File("content"), fs::copy_options::recursive);
    // Appending a space leaves the JSON's meaning as it was, so a refusal shows that the content's
    // bytes count, not just its parsed values. The copy keeps the source tree unchanged.
    std::ofstream(File("content/pace.json"), std::ios::app) << " ";
    const Result refused = Run("--replay '" + File("game.replay").string() + "' --content '" +
                               File("content").string() + "' " + Data("replayed"));
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("other content"), std::string::npos) << refused.err;
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    // Data has made the directory, so this checks that the refusal came before any save was
    // written.
    EXPECT_FALSE(fs::exists(File("replayed/data.dat")));
}

TEST_F(ReplayTest, ADamagedTruncatedHugeOrForeignReplayIsRefusedWithOneLineAndExitTwo) {
    ASSERT_EQ(RecordScripted("recorded", File("game.replay")).exitCode, 0);
    const std::string good = ReadFile(File("game.replay"));
    // Everything up to the first frame line, with the line break before it: in "a\nf 1" the find
    // gives 1, and the header is the two characters "a\n".
    const auto header = good.substr(0, good.find("\nf ") + 1);
    // Changes the first match in a copy, leaving good whole for the next case. The text must
    // occur, or replace throws out_of_range.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // name labels a failure, text is the whole replay file, and says is a part of the expected
    // error line.
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    // Cases built on header keep a real beginning, so the refusal must come from the lines after
    // it. In the wrong count case the space gives way to a 1, so "end 900" would become "end
    // 1900".
    const std::vector<Case> cases = {
        {"empty", "", "empty"},
        {"foreign", "PK\x03\x04 not a replay at all\n", "not a quillo replay"},
        {"other version", replaced("quillo-replay 1", "quillo-replay 2"), "version 2"},
        {"cut in the header", good.substr(0, 40), "header"},
        {"cut before its end line", good.substr(0, good.rfind("\nend ") + 1), "cut short"},
        {"cut inside a line", good.substr(0, good.size() / 2), "refused"},
        {"end count wrong", replaced("\nend ", "\nend 1"), "end"},
        {"damaged frame step", header + "f 7f800000\nend 1\n", "damaged frame"},
        {"damaged event", header + "f 3c888889\nk SPACE d\nend 1\n", "damaged event"},
        {"pointer off every screen", header + "f 3c888889\np 0 d 1e30 5\nend 1\n", "damaged event"},
        {"event before any frame", header + "k space d\nend 0\n", "outside a frame"},
        {"days of frames", header + "n 999999999999 3c888889\nend 999999999999\n", "limit"},
        {"binary noise", header + std::string("f 3c888889\n\x01\x02\xff\n", 15) + "end 1\n", "damaged event"},
    };
    for (const auto& c : cases) {
        WriteFile(File("bad.replay"), c.text);
        const Result refused = Run("--replay '" + File("bad.replay").string() + "' " + Data("replayed"));
        EXPECT_EQ(refused.exitCode, 2) << c.name;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << c.name << ": " << refused.err;
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << c.name << ": " << refused.err;
        // Some of the damage sits at the very end of the file, so empty output means nothing was
        // printed before the whole replay was checked.
        EXPECT_TRUE(refused.out.empty()) << c.name;
    }
    // A file beyond the size limit is not read at all, and neither is a pipe that would never end.
    {
        // The inner block closes the stream, so the first line is written out before the file is
        // resized.
        std::ofstream huge(File("huge.replay"));
        huge << "quillo-replay 1\n";
    }
    // 65 MiB is 68,157,440 bytes; the added part reads as zeros.
    fs::resize_file(File("huge.replay"), 65ull * 1024 * 1024);
    // Opening a pipe for plain reading blocks until a writer comes, and none does here, so a
    // program that tried it would hang the test.
    ASSERT_EQ(::mkfifo(File("pipe.replay").c_str(), 0600), 0);
    for (const char* name : {"huge.replay", "pipe.replay", "missing.replay"}) {
        const Result refused = Run("--replay '" + File(name).string() + "' " + Data("replayed"));
        EXPECT_EQ(refused.exitCode, 2) << name;
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << name << ": " << refused.err;
    }
}

TEST_F(ReplayTest, ReplayAndPlayerOptionsThatCannotWorkAreUsageErrors) {
    for (const char* arguments : {
             "--player human:reaction=0",
             "--player human:reaction=9",
             "--player human:errors=1.5",
             "--player human:late=-1",
             "--player human:speed=2",
             "--player human:",
             "--player robot",
             "--player human:reaction=abc",
             "--headless --player human --walls 5",
             "--replay x --auto",
             "--replay x",
             "--replay x --seed 3 --press 1:space",
             "--replay x --record y",
             "--headless --record y",
             "--press 1:tap:540",
             "--press 1:tap:a,b",
             "--press 1:tap:-5,3",
         }) {
        // Exit code 2 also stands for a refused replay, so the hint in the error text is checked
        // too.
        const Result result = Run(std::string("--headless ") + arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_NE(result.err.find("(see --help)"), std::string::npos) << arguments << ": " << result.err;
    }
}

// The total of a summary field over every "run N:" line.
int Total(const std::string& out, const std::string& field) {
    int total = 0;
    // The leading space keeps longer names out: for "walls", " walls=12" counts 12 and "
    // xwalls=12" nothing. The regex needs a name because the iterators point to it.
    const std::regex value(" " + field + "=(\\d+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), value); it != std::sregex_iterator(); ++it)
        total += std::stoi((*it)[1]);
    // Without a match the total is 0.
    return total;
}

TEST_F(ReplayTest, ASlowerPersonFailsEarlierOverTheSameSeedsAndThePersonMissesNarrowly) {
    int quickWalls = 0, slowWalls = 0, nearMisses = 0;
    // Each total covers three seeds of four runs, 12 runs a player, so one lucky run weighs less.
    for (const int seed : {1, 2, 3}) {
        const std::string common = " --runs 4 --seed " + std::to_string(seed) + " --now 2026-03-28T10:00:00 ";
        // Every player and seed has a directory of its own, so no game starts from another's
        // progress.
        const Result quick = Run("--headless --player human:reaction=0.35" + common + Data("q" + std::to_string(seed)));
        const Result slow = Run("--headless --player human:reaction=1.2" + common + Data("s" + std::to_string(seed)));
        const Result usual = Run("--headless --player human" + common + Data("u" + std::to_string(seed)));
        ASSERT_EQ(quick.exitCode, 0) << quick.err;
        ASSERT_EQ(slow.exitCode, 0) << slow.err;
        ASSERT_EQ(usual.exitCode, 0) << usual.err;
        quickWalls += Total(quick.out, "walls");
        slowWalls += Total(slow.out, "walls");
        nearMisses += Total(usual.out, "so_close");
    }
    // The comparison is strict, so two totals of 0 would fail as well.
    EXPECT_LT(slowWalls, quickWalls);
    EXPECT_GT(nearMisses, 0);
    // One seed, one game.
    const Result again = Run("--headless --player human --runs 4 --seed 1 --now 2026-03-28T10:00:00 " + Data("u9"));
    // u8 and u9 are both new directories, so the two games start alike.
    const Result first = Run("--headless --player human --runs 4 --seed 1 --now 2026-03-28T10:00:00 " + Data("u8"));
    EXPECT_EQ(again.out, first.out);
}

}  // namespace
