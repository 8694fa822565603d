// The headless game as a script sees it: the run's form set and the walls standing at the start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "repository/SaveDataRepository.h"
#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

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
    Quillo::Tests::TemporaryDirectory temporary;
    fs::path dir = temporary.Path();
    HeadlessAppTest() { fs::create_directories(dir / "data"); }

    Result Run(const std::string& arguments) const {
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --data-dir '" +
                                    (dir / "data").string() + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    }
};

TEST_F(HeadlessAppTest, PrintsTheFormSetAndFiveWallsWithDifferentNeighbours) {
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(seed);
        const Result result = Run(std::string("--seed ") + seed);
        ASSERT_EQ(result.exitCode, 0) << result.err;

        std::smatch match;
        ASSERT_TRUE(std::regex_search(result.out, match, std::regex("forms: (\\w+) (\\w+) (\\w+) (\\w+)\n")))
            << result.out;
        const std::vector<std::string> set{match[1], match[2], match[3], match[4]};
        EXPECT_EQ(std::set<std::string>(set.begin(), set.end()).size(), 4u) << "four distinct forms";

        const std::regex wallLine("wall (\\d+): z=(\\d+) form=(\\w+)");
        std::vector<std::string> holes;
        for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), wallLine);
             it != std::sregex_iterator(); ++it) {
            const int point = std::stoi((*it)[1]);
            EXPECT_EQ(point, static_cast<int>(holes.size()) + 1);
            EXPECT_EQ(std::stoi((*it)[2]), point * 20);
            holes.push_back((*it)[3]);
            EXPECT_NE(std::find(set.begin(), set.end(), holes.back()), set.end())
                << holes.back() << " is not in the set";
        }
        ASSERT_EQ(holes.size(), 5u) << result.out;
        for (std::size_t i = 1; i < holes.size(); ++i)
            EXPECT_NE(holes[i], holes[i - 1]) << "walls " << i << " and " << i + 1;
    }
}

TEST_F(HeadlessAppTest, AnAutomaticRunWithoutAWallLimitPlaysAHundredWallsAndEnds) {
    // The automatic player never misses on its own: without a limit it would run into the game-time cap.
    const Result result = Run("--auto --seed 3");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(std::regex_match(result.out, std::regex("run 1: points=100 record=100 level=\\d+ experience=\\d+\n")))
        << result.out;
    EXPECT_EQ(result.err.find("warning"), std::string::npos) << result.err;
}

TEST_F(HeadlessAppTest, BrokenContentStopsWithOneLineAndExitTwo) {
    fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    std::ofstream(dir / "content" / "presets.json") << R"({"common": {"externalForm": "Hexagon"}})";
    const Result result = Run("--content '" + (dir / "content").string() + "'");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("presets.json"), std::string::npos) << result.err;

    const Result missing = Run("--content '" + (dir / "nowhere").string() + "'");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
}

TEST_F(HeadlessAppTest, UnwritableDataDirectoryStopsWithOneLineAndExitTwo) {
    const Result result = Run("--data-dir /proc/quillo-cannot-be-here");  // the later --data-dir wins
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.empty()) << result.out;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST_F(HeadlessAppTest, ContentFolderConfiguresThePresets) {
    fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
    // A fixed hole form on the common preset: every wall gets it, whatever the set.
    std::ofstream(dir / "content" / "presets.json") << R"({
      "common": {"externalForm": "Rhombus", "internalForm": "Torus", "definer": "None", "handler": "Common"},
      "switchForm": {"externalForm": "Circle", "internalForm": "SwitchSphere", "definer": "None", "handler": "SwitchForm"}
    })";
    const Result result = Run("--content '" + (dir / "content").string() + "'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (int point = 1; point <= 5; ++point)
        EXPECT_NE(
            result.out.find("wall " + std::to_string(point) + ": z=" + std::to_string(point * 20) + " form=Torus"),
            std::string::npos)
            << result.out;
}

TEST_F(HeadlessAppTest, AutomaticRunIsRepeatableAndReportsItsPace) {
    const Result first = Run("--auto --walls 300 --seed 7");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(std::regex_match(first.out, std::regex("run 1: points=300 record=300 level=\\d+ experience=\\d+\n")))
        << first.out;
    EXPECT_TRUE(std::regex_match(first.err, std::regex("simulated [0-9.]+ s of game time in [0-9.]+ s\n")))
        << first.err;

    fs::remove_all(dir / "data");
    const Result second = Run("--auto --walls 300 --seed 7");
    EXPECT_EQ(second.out, first.out);
}

TEST_F(HeadlessAppTest, SeveralRunsKeepTheRecordAndLeaveALoadableSave) {
    const Result result = Run("--auto --walls 300 --runs 3 --seed 7");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::regex runLine("run (\\d+): points=300 record=300 level=(\\d+) experience=(\\d+)\n");
    std::vector<std::smatch> lines;
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), runLine); it != std::sregex_iterator();
         ++it)
        lines.push_back(*it);
    ASSERT_EQ(lines.size(), 3u) << result.out;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(std::stoi(lines[static_cast<std::size_t>(i)][1]), i + 1);

    const Quillo::Repository::SaveDataRepository save(dir / "data");
    EXPECT_EQ(save.RecordPoints(), 300);
    EXPECT_EQ(save.Level(), std::stoi(lines.back()[2]));
    EXPECT_EQ(save.Experience(), std::stoi(lines.back()[3]));
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find("broken"), std::string::npos) << entry.path();
}

}  // namespace
