// The headless game as a script sees it: the run's form set and the walls standing at the start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DataDirectoryLock.h"
#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Runs the built game without a window against a data directory of its own and checks its exit
// code, standard output and standard error separately. The fixture gives every test a temporary
// directory, in which Run starts the game through a shell and RunOnAFullDisk forks it under a file
// size limit. Tests prepare content, saves or locks in that directory before the start and look at
// the files left after the end. Exit code 2 stands for a game that refused to start, and 1 for one
// that played but could not save.
struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct HeadlessAppTest : ::testing::Test {
    // Declared before dir, which is initialised from it. GoogleTest builds a new fixture for each
    // test, so no save passes from one test to another, while runs within one test share theirs.
    Quillo::Tests::TemporaryDirectory temporary;
    fs::path dir = temporary.Path();
    // The data directory exists before the game starts because some tests put a lock, a leftover
    // or a link into it first.
    HeadlessAppTest() { fs::create_directories(dir / "data"); }

    // The arguments come after the fixture's own --data-dir and go unquoted to the shell, so a
    // test can add options freely but has to quote its paths. Each call overwrites the two output
    // files, whose contents have by then been copied into the Result.
    Result Run(const std::string& arguments) const {
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --data-dir '" +
                                    (dir / "data").string() + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        // A game that did not exit normally gives -1, so it cannot pass for one of the expected
        // exit codes.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }

    // Runs the game with every file write beyond fileBytes failing (EFBIG), as on a full disk. Its output goes
    // through pipes, which the limit does not touch.
    Result RunOnAFullDisk(const std::vector<std::string>& arguments, rlim_t fileBytes) const {
        // execv starts the program without a shell, so each entry is one argument and needs no
        // quotes.
        std::vector<std::string> words{QUILLO_BINARY, "--headless", "--data-dir", (dir / "data").string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        // The pointers lead into the strings of words, which must not be changed or destroyed
        // before execv. The list has to end with a null pointer.
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        int out[2], err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
        const pid_t child = ::fork();
        // The child puts the pipes in place of its standard output and error, then sets the limit
        // on itself alone, so the test process can go on writing files.
        if (child == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            ::close(out[0]), ::close(err[0]), ::close(out[1]), ::close(err[1]);
            // By default this signal would kill the game at the first write past the limit.
            // Ignored, it lets the write fail with EFBIG, and the setting lasts through execv.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit is lowered. With 0, not a single byte can be written to a
            // regular file.
            limit.rlim_cur = fileBytes;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]), ::close(err[1]);
        Result result;
        const auto drain = [](int fd) {
            std::string text;
            char buffer[4096];
            // read returns 0 only once every writing end is closed, so the parent has to close its
            // own copies first or this loop would never end.
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                text.append(buffer, static_cast<std::size_t>(n));
            ::close(fd);
            return text;
        };
        result.out = drain(out[0]);  // the output is small: the pipes never fill while the other waits
        result.err = drain(err[0]);
        // Waiting comes after both pipes are drained; the other way round, a child blocked on a
        // full pipe would never exit.
        int status = 0;
        ::waitpid(child, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
};

TEST_F(HeadlessAppTest, PrintsTheFormSetAndFiveWallsWithDifferentNeighbours) {
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(seed);
        const Result result = Run(std::string("--seed ") + seed);
        ASSERT_EQ(result.exitCode, 0) << result.err;

        std::smatch match;
        // The match refers into result.out rather than copying it, so the result has to stay alive
        // while the groups are read.
        ASSERT_TRUE(std::regex_search(result.out, match, std::regex("forms: (\\w+) (\\w+) (\\w+) (\\w+)\n")))
            << result.out;
        const std::vector<std::string> set{match[1], match[2], match[3], match[4]};
        EXPECT_EQ(std::set<std::string>(set.begin(), set.end()).size(), 4u) << "four distinct forms";

        const std::regex wallLine("wall (\\d+): z=(\\d+) form=(\\w+)");
        std::vector<std::string> holes;
        for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), wallLine);
             it != std::sregex_iterator(); ++it) {
            const int point = std::stoi((*it)[1]);
            // The walls have to be listed in order without gaps: with two holes gathered, the next
            // line must be wall 3, at z=60.
            EXPECT_EQ(point, static_cast<int>(holes.size()) + 1);
            EXPECT_EQ(std::stoi((*it)[2]), point * 20);
            holes.push_back((*it)[3]);
            EXPECT_NE(std::find(set.begin(), set.end(), holes.back()), set.end())
                << holes.back() << " is not in the set";
        }
        ASSERT_EQ(holes.size(), 5u) << result.out;
        // Starts at the second hole, since each is compared with the one before it; i = 1 compares
        // walls 1 and 2.
        for (std::size_t i = 1; i < holes.size(); ++i)
            EXPECT_NE(holes[i], holes[i - 1]) << "walls " << i << " and " << i + 1;
    }
}

TEST_F(HeadlessAppTest, AnAutomaticRunWithoutAWallLimitPlaysAHundredWallsAndEnds) {
    // The automatic player never misses on its own: without a limit it would run into the game-time cap.
    const Result result = Run("--auto --seed 3");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // regex_match covers the whole output and the dot does not match a line break, so exactly one
    // summary line is allowed.
    EXPECT_TRUE(std::regex_match(result.out,
                                 std::regex("run 1: points=100 record=100 level=\\d+ experience=\\d+ walls=100 .*\n")))
        << result.out;
    EXPECT_EQ(result.err.find("warning"), std::string::npos) << result.err;
}

TEST_F(HeadlessAppTest, BrokenContentStopsWithOneLineAndExitTwo) {
    // The test damages a copy, so the content folder that the other tests use stays whole.
    fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    std::ofstream(dir / "content" / "presets.json") << R"({"common": {"externalForm": "Hexagon"}})";
    const Result result = Run("--content '" + (dir / "content").string() + "'");
    EXPECT_EQ(result.exitCode, 2);
    // Empty standard output shows that the game stopped before it printed any forms or walls.
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("presets.json"), std::string::npos) << result.err;

    const Result missing = Run("--content '" + (dir / "nowhere").string() + "'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
}

TEST_F(HeadlessAppTest, FontsComeFromTheContentFolderAndAMissingOneStopsTheGame) {
    fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    const std::string content = " --content '" + (dir / "content").string() + "'";
    // The untouched copy has to work first, so that the failures below can only come from the
    // font.
    EXPECT_EQ(Run("--auto --walls 3" + content).exitCode, 0);

    fs::remove(dir / "content" / "fonts" / "DejaVuSans-Bold.ttf");
    const Result missing = Run("--auto --walls 3" + content);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
    EXPECT_NE(missing.err.find("fonts/DejaVuSans-Bold.ttf"), std::string::npos) << missing.err;

    // Writes the removed file anew, so this time the font is found but its bytes cannot be used,
    // which has to give a different message.
    std::ofstream(dir / "content" / "fonts" / "DejaVuSans-Bold.ttf") << "not a font";
    const Result damaged = Run("--auto --walls 3" + content);
    EXPECT_EQ(damaged.exitCode, 2);
    EXPECT_NE(damaged.err.find("DejaVuSans-Bold.ttf: not a TrueType font"), std::string::npos) << damaged.err;
}

TEST_F(HeadlessAppTest, UnwritableDataDirectoryStopsWithOneLineAndExitTwo) {
    // Nobody can create a directory under /proc, not even root, so this fails whatever rights the
    // tests run with.
    const Result result = Run("--data-dir /proc/quillo-cannot-be-here");  // the later --data-dir wins
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST_F(HeadlessAppTest, ContentFolderConfiguresTheForms) {
    fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    // Exactly four start forms: the run's set is those four, and every wall asks one of them.
    std::ofstream(dir / "content" / "forms.json") << R"({
      "startForms": [{"form": "Cube", "name": "Cube"}, {"form": "Cone", "name": "Cone"},
                     {"form": "Torus", "name": "Torus"}, {"form": "Star", "name": "Star"}],
      "rewardForms": [{"form": "A", "name": "Letter A", "openingLevel": 1}]
    })";
    const Result result = Run("--content '" + (dir / "content").string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::regex wallLine("wall \\d+: z=\\d+ form=(\\w+)\n");
    int walls = 0;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), wallLine); it != std::sregex_iterator();
         ++it, ++walls)
        EXPECT_THAT((std::vector<std::string>{"Cube", "Cone", "Torus", "Star"}), ::testing::Contains((*it)[1].str()))
            << result.out;
    // Without the count, output that matched no wall line would pass the loop unchecked.
    EXPECT_EQ(walls, 5) << result.out;
}

TEST_F(HeadlessAppTest, AutomaticRunIsRepeatableAndReportsItsPace) {
    const Result first = Run("--auto --walls 300 --seed 7");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(std::regex_match(first.out, std::regex("run 1: points=300 record=300 level=\\d+ experience=\\d+ "
                                                       "walls=300 so_close=\\d+ max_combo=\\d+ missions=\\d+ "
                                                       "earned=\\d+\n")))
        << first.out;
    // Before it, one line for each SDK setting this build lacks.
    EXPECT_TRUE(std::regex_search(first.err, std::regex("(^|\n)simulated [0-9.]+ s of game time in [0-9.]+ s\n$")))
        << first.err;

    // Without this the second game would load the first one's save and go on from its level and
    // experience, so the summary would differ.
    fs::remove_all(dir / "data");
    const Result second = Run("--auto --walls 300 --seed 7");
    // Only standard output is compared, because standard error reports how long the simulation
    // took in real time.
    EXPECT_EQ(second.out, first.out);
}

TEST_F(HeadlessAppTest, SeveralRunsKeepTheRecordAndLeaveALoadableSave) {
    const Result result = Run("--auto --walls 300 --runs 3 --seed 7");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Every run passes 300 walls for 300 points, so the record stays at 300, while level and
    // experience are captured to compare with the save.
    const std::regex runLine("run (\\d+): points=300 record=300 level=(\\d+) experience=(\\d+) walls=300 .*\n");
    std::vector<std::smatch> lines;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), runLine); it != std::sregex_iterator();
         ++it)
        lines.push_back(*it);
    // Has to stop the test on failure, since the lines are indexed and the last one is read below.
    ASSERT_EQ(lines.size(), 3u) << result.out;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::stoi(lines[static_cast<std::size_t>(i)][1]), i + 1);

    // The game has ended by now, so the repository reads the finished file, which has to agree
    // with the last summary line.
    const Quillo::Repository::SaveDataRepository save(dir / "data");
    EXPECT_EQ(save.RecordPoints(), 300);
    EXPECT_EQ(save.Level(), std::stoi(lines.back()[2]));
    EXPECT_EQ(save.Experience(), std::stoi(lines.back()[3]));
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
}

TEST_F(HeadlessAppTest, ProgressThatCouldNotBeSavedIsReportedAndTheExitCodeSaysSo) {
    const Result result = RunOnAFullDisk({"--auto", "--walls", "5"}, 0);
    // The run itself is played and its summary printed; only the exit code and the last line of
    // standard error tell that the save failed.
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_TRUE(std::regex_search(result.out, std::regex("run 1: points=5 "))) << result.out;
    // "File too large" is the system's text for EFBIG, so the message passes on the real cause.
    EXPECT_TRUE(std::regex_search(result.err, std::regex("\nquillo: progress not saved: [^\n]*File too large\n$")))
        << result.err;
    // A failed save must not leave an empty or half-written file under the real name.
    EXPECT_FALSE(fs::exists(dir / "data" / "data.dat"));
}

TEST_F(HeadlessAppTest, ASecondGameOnOneDataDirectoryStopsWithOneLineAndLeavesTheFirstOnesFilesAlone) {
    // This test process stands in for the first game: it holds the lock, and has a save in progress.
    ASSERT_EQ(Quillo::Engine::DataDirectoryLock::Acquire(dir / "data"), std::nullopt);
    // Cut off in the middle of the JSON, as a temporary file looks while its save is still being
    // written.
    std::ofstream(dir / "data" / "data.dat.tmp-a1B2c3") << "{\"Level\":";
    const Result result = Run("--auto --walls 5");
    // The lock is held until the second game has ended and is released before the checks, so that
    // the third game can take it.
    Quillo::Engine::DataDirectoryLock::Release(dir / "data");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("another quillo is using the data directory " + (dir / "data").string()),
              std::string::npos)
        << result.err;
    // The refused game must not clear up here: to the game holding the lock, this file is a save
    // still in progress.
    EXPECT_TRUE(fs::exists(dir / "data" / "data.dat.tmp-a1B2c3"));

    // Once the first has gone, the next game takes the directory over and clears the leftover.
    const Result next = Run("--auto --walls 5");
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_FALSE(fs::exists(dir / "data" / "data.dat.tmp-a1B2c3"));
}

TEST_F(HeadlessAppTest, ASaveFileThatCannotBeReadStopsTheGameWithOneLineAndStaysAsItIs) {
    // "self" means whichever process opens the link, so the game reads its own memory from address
    // 0, where nothing is mapped. Unlike removed permissions, this stops root as well.
    fs::create_symlink("/proc/self/mem", dir / "data" / "data.dat");  // reading it fails with EIO
    const Result result = Run("--auto --walls 5");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find((dir / "data" / "data.dat").string()), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("Input/output error"), std::string::npos) << result.err;
    // is_symlink looks at the entry itself and does not follow it, so this shows that the game
    // neither replaced the unreadable save nor moved it aside.
    EXPECT_TRUE(fs::is_symlink(dir / "data" / "data.dat"));
}

}  // namespace
