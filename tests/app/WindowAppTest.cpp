// The window's offscreen command lines: a screenshot PNG (desktop GL and GLES), usage errors and setup stops.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/DataDirectoryLock.h"
#include "repository/TemporaryDirectory.h"

namespace {

using Quillo::Tests::TemporaryDirectory;

int RunQuillo(const std::string& arguments, std::string* output = nullptr) {
    // The GL driver's own leaks are not ours to report in sanitizer builds.
    const std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '" + std::string(QUILLO_BINARY) +
                                "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    std::array<char, 4096> buffer{};
    std::string text;
    while (fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
    if (output) *output = text;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height from a PNG's header, or zeros.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    const auto be = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be(16), be(20)};
}

TEST(WindowAppTest, ScreenshotWritesAPngOfTheAskedSizeWithGlAndGles) {
    TemporaryDirectory directory;
    for (const std::string extra : {"", " --gles", " --auto"}) {
        SCOPED_TRACE(extra);
        const auto file = directory.Path() / "shot.png";
        std::filesystem::remove(file);
        std::string output;
        const int code = RunQuillo("--data-dir '" + directory.Path().string() + "' --screenshot '" + file.string() +
                                       "' --frames 3 --size 90x160" + extra,
                                   &output);
        ASSERT_EQ(code, 0) << output;
        EXPECT_EQ(PngSize(file), std::make_pair(90, 160));
    }
}

TEST(WindowAppTest, WindowOptionUsageErrorsExitTwo) {
    for (const char* arguments :
         {"--size 10", "--size 0x100", "--size axb", "--frames 0", "--bench-frames -1", "--screenshot",
          // Options that would be silently ignored: frames without a shot, a shot and a benchmark, either headless.
          "--frames 5", "--screenshot a.png --bench-frames 5", "--headless --screenshot a.png",
          "--headless --bench-frames 5"}) {
        SCOPED_TRACE(arguments);
        std::string output;
        EXPECT_EQ(RunQuillo(arguments, &output), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

TEST(WindowAppTest, TheFrameBenchmarkPrintsItsFiguresOnOneLine) {
    TemporaryDirectory directory;
    std::string output;
    ASSERT_EQ(RunQuillo("--data-dir '" + directory.Path().string() + "' --bench-frames 5 --size 90x160", &output), 0)
        << output;
    const std::regex line(R"(frames 5 at 90x160: median [0-9.]+ ms, p99 [0-9.]+ ms, main-thread cpu median [0-9.]+ )"
                          R"(ms/frame, first frame [0-9.]+ ms after start, rss [0-9]+ MB, draws [0-9]+\n)");
    EXPECT_TRUE(std::regex_search(output, line)) << output;
}

// What stops the game before it plays stops it with one line naming the cause, in the window as headless: a
// data directory another game holds, a save file that cannot be read, a number no double holds in the content.
TEST(WindowAppTest, SetupStopsAreOneLineAndExitTwoWithAWindowAndWithout) {
    TemporaryDirectory directory;
    const auto data = directory.Path() / "data";
    const auto content = directory.Path() / "content";
    std::filesystem::create_directories(data);
    std::filesystem::copy(QUILLO_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string window = "--screenshot '" + (directory.Path() / "shot.png").string() + "' --frames 1";
    const std::string headless = "--headless --auto --walls 1";
    for (const std::string& mode : {window, headless}) {
        SCOPED_TRACE(mode);
        const std::string base = mode + " --data-dir '" + data.string() + "'";
        std::string output;

        ASSERT_EQ(Quillo::Engine::DataDirectoryLock::Acquire(data), std::nullopt);
        EXPECT_EQ(RunQuillo(base, &output), 2);
        Quillo::Engine::DataDirectoryLock::Release(data);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find("another quillo is using the data directory " + data.string()), std::string::npos)
            << output;

        std::filesystem::create_symlink("/proc/self/mem", data / "data.dat");  // reading it fails with EIO
        EXPECT_EQ(RunQuillo(base, &output), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find((data / "data.dat").string()), std::string::npos) << output;
        std::filesystem::remove(data / "data.dat");

        std::ifstream in(std::string(QUILLO_CONTENT_DIR) + "/pace.json");
        std::string pace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        pace.replace(pace.find("\"switchFormTimerSeconds\": 6"), 27, "\"switchFormTimerSeconds\": 1e999");
        std::ofstream(content / "pace.json", std::ios::trunc) << pace;
        EXPECT_EQ(RunQuillo(base + " --content '" + content.string() + "'", &output), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
        EXPECT_NE(output.find("pace.json"), std::string::npos) << output;
    }
}

}  // namespace
