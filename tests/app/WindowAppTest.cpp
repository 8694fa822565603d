// The window's offscreen command lines: a screenshot PNG (desktop GL and GLES), usage errors and setup stops,
// no display, Ctrl-C and SIGTERM, a screenshot on a full disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DataDirectoryLock.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

extern char** environ;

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

// A quillo started in the background with its standard output and error in a file, for a test to signal and wait
// for; killed at the end of the test if it is still running.
class BackgroundQuillo {
public:
    // unset: environment variables the child does not get; the offscreen driver is set unless it is among them.
    BackgroundQuillo(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                     const std::vector<std::string>& unset = {}) {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            const std::string name = variable.substr(0, variable.find('='));
            if (name != "SDL_VIDEODRIVER" && name != "ASAN_OPTIONS" &&
                std::find(unset.begin(), unset.end(), name) == unset.end())
                environment.push_back(variable);
        }
        if (std::find(unset.begin(), unset.end(), "SDL_VIDEODRIVER") == unset.end())
            environment.emplace_back("SDL_VIDEODRIVER=offscreen");
        environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");  // the GL driver's leaks are not ours
        std::vector<std::string> argv{QUILLO_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const auto pointers = [](std::vector<std::string>& strings) {
            std::vector<char*> list;
            for (auto& text : strings) list.push_back(text.data());
            list.push_back(nullptr);
            return list;
        };
        auto argvPointers = pointers(argv);
        auto environmentPointers = pointers(environment);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (posix_spawn(&_pid, QUILLO_BINARY, &actions, nullptr, argvPointers.data(), environmentPointers.data()) != 0)
            _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    BackgroundQuillo(const BackgroundQuillo&) = delete;
    BackgroundQuillo& operator=(const BackgroundQuillo&) = delete;
    ~BackgroundQuillo() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }

    bool Started() const { return _pid > 0; }
    void Signal(int signal) const { ::kill(_pid, signal); }
    // The exit code once the process has ended by itself within limit; none when it has not (or a signal ended it).
    std::optional<int> ExitCodeWithin(std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (true) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
            }
            if (std::chrono::steady_clock::now() > until) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    pid_t _pid = -1;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A bound for "ends at once" that only a hang or a loop that ignores the request misses, even on a loaded machine.
constexpr std::chrono::milliseconds Promptly{5000};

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

// The run under way has its particles alive, so their count is never zero.
TEST(WindowAppTest, TheFrameBenchmarkPrintsItsFiguresOnOneLine) {
    TemporaryDirectory directory;
    std::string output;
    ASSERT_EQ(RunQuillo("--data-dir '" + directory.Path().string() + "' --bench-frames 5 --size 90x160", &output), 0)
        << output;
    const std::regex line(
        R"(frames 5 at 90x160: median [0-9.]+ ms, p99 [0-9.]+ ms, main-thread cpu median [0-9.]+ )"
        R"(ms/frame, first frame [0-9.]+ ms after start, rss [0-9]+ MB \(peak [0-9]+ MB\), draws [0-9]+, )"
        R"(particles [1-9][0-9]*\n)");
    EXPECT_TRUE(std::regex_search(output, line)) << output;
}

// Besides the line scripts read: the tail of the frame times, the walls' approaches, the threads and the scale.
TEST(WindowAppTest, TheFrameBenchmarkSaysItsTailsThreadsAndRenderScale) {
    TemporaryDirectory directory;
    std::string output;
    ASSERT_EQ(
        RunQuillo("--data-dir '" + directory.Path().string() + "' --bench-frames 5 --size 90x160 --render-scale 0.5",
                  &output),
        0)
        << output;
    const std::regex tails(
        R"(\np90 [0-9.]+ ms, worst [0-9.]+ ms, [0-5] of 5 frames over 16.67 ms; wall approaches )"
        R"([0-9]+ frames: p90 [0-9.]+ ms, p99 [0-9.]+ ms, worst [0-9.]+ ms, [0-9]+ over \([0-9]+ )"
        R"(walls, from 0.50 s before each reaches the figure until it passes the camera\); between [0-9]+ )"
        R"(frames: .*\n)");
    EXPECT_TRUE(std::regex_search(output, tails)) << output;
    const std::regex setUp(
        R"(\nLP_NUM_THREADS [^,]+, render scale fixed 0.50 at the end \(0.50 to 0.50, 0 changes; 5 frames at )"
        R"(0.50\), first frame timed from main; [0-9.]+ ms after the process's start by the kernel's 10 ms clock\n)");
    EXPECT_TRUE(std::regex_search(output, setUp)) << output;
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

// With no display named, SDL would fall back to its offscreen driver and play on where nobody sees it.
TEST(WindowAppTest, PlayWithNoDisplayStopsAtOnceWithOneLineAndExitOne) {
    TemporaryDirectory directory;
    const auto output = directory / "output.txt";
    BackgroundQuillo quillo({"--data-dir", (directory / "data").string()}, output,
                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_TRUE(quillo.Started());
    EXPECT_EQ(quillo.ExitCodeWithin(Promptly), 1);
    const std::string text = ReadAll(output);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
}

// Ctrl-C or SIGTERM in the middle of a long offscreen loop: it stops within a frame, waits for the save writer
// as quitting play does, and says what it did not make. The signal comes once a save is on disk, so the
// automatic player's later saves are on their way.
TEST(WindowAppTest, CtrlCOrSigtermEndsALongScreenshotOrBenchmarkWithAWholeSave) {
    const struct {
        const char* mode;
        int signal;
    } cases[] = {{"--screenshot", SIGINT}, {"--screenshot", SIGTERM}, {"--bench-frames", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + strsignal(c.signal));
        TemporaryDirectory directory;
        const auto data = directory / "data";
        const auto shot = directory / "shot.png";
        std::vector<std::string> arguments{"--data-dir", data.string(), "--size", "90x160", "--auto"};
        if (std::string(c.mode) == "--screenshot")
            arguments.insert(arguments.end(), {"--screenshot", shot.string(), "--frames", "1000000"});
        else
            arguments.insert(arguments.end(), {"--bench-frames", "1000000"});
        BackgroundQuillo quillo(arguments, directory / "output.txt");
        ASSERT_TRUE(quillo.Started());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(data / "data.dat") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(data / "data.dat")) << ReadAll(directory / "output.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));

        quillo.Signal(c.signal);
        const auto signalled = std::chrono::steady_clock::now();
        EXPECT_EQ(quillo.ExitCodeWithin(Promptly), 130) << ReadAll(directory / "output.txt");
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled);
        const std::string text = ReadAll(directory / "output.txt");
        EXPECT_NE(text.find("interrupted after "), std::string::npos) << text << " (" << took.count() << " ms)";
        EXPECT_FALSE(std::filesystem::exists(shot));
        const auto save = nlohmann::json::parse(ReadAll(data / "data.dat"), nullptr, false);
        ASSERT_TRUE(save.is_object()) << ReadAll(data / "data.dat");
        EXPECT_GE(save.value("AttemptNumber", 0), 1);
    }
}

// A disk that fills while the PNG is written: one line with the reason, a failing exit, the shot before intact.
TEST(WindowAppTest, AScreenshotThatCannotBeWrittenIsAFailureAndLeavesTheOldFile) {
    TemporaryDirectory directory;
    const auto shot = directory / "shot.png";
    directory.Write("shot.png", "the shot before");
    std::optional<BackgroundQuillo> quillo;
    {
        // The save and the event log fit; the 540x960 PNG does not. The child keeps the limit.
        const Quillo::Tests::FileSizeLimit full(16 * 1024);
        quillo.emplace(std::vector<std::string>{"--data-dir", (directory / "data").string(), "--screenshot",
                                                shot.string(), "--frames", "1", "--size", "540x960"},
                       directory / "output.txt");
    }
    ASSERT_TRUE(quillo->Started());
    EXPECT_EQ(quillo->ExitCodeWithin(std::chrono::seconds(60)), 2);
    const std::string text = ReadAll(directory / "output.txt");
    EXPECT_NE(text.find("quillo: screenshot not written: "), std::string::npos) << text;
    EXPECT_NE(text.find("File too large"), std::string::npos) << text;
    EXPECT_EQ(text.find("wrote"), std::string::npos) << text;
    EXPECT_EQ(ReadAll(shot), "the shot before");
}

}  // namespace
