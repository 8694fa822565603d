// A window game recorded offscreen, with keys and taps, replays headless with the trace of the same game played
// headless.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int RunQuillo(const std::string& arguments, const fs::path& out) {
    const std::string command = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '" + std::string(QUILLO_BINARY) +
                                "' " + arguments + " >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplayWindowTest, AWindowGameRecordedOffscreenReplaysWithTheTraceOfTheSameGameHeadless) {
    const Quillo::Tests::TemporaryDirectory dir;
    const fs::path& root = dir.Path();
    // Tap play, pause and resume with keys, then tap a form button's corner of the canvas and press one.
    const std::string script = " --press \"0.5:tap:540,1300 3:esc 4:p 6:tap:200,1750 7:w\" ";
    const fs::path replay = root / "window.replay";
    ASSERT_EQ(RunQuillo("--screenshot '" + (root / "shot.png").string() + "' --frames 600 --size 540x960 --data-dir '" +
                            (root / "window").string() + "'" + script + "--record '" + replay.string() + "'",
                        root / "window.txt"),
              0)
        << ReadFile(root / "window.txt");

    ASSERT_EQ(RunQuillo("--replay '" + replay.string() + "' --trace --data-dir '" + (root / "replayed").string() + "'",
                        root / "replayed.txt"),
              0);
    // The same script headless, from the moment the window game started.
    std::istringstream header(ReadFile(replay));
    std::string line, start;
    while (std::getline(header, line))
        if (line.rfind("start ", 0) == 0) start = line.substr(6);
    ASSERT_FALSE(start.empty());
    const std::time_t seconds = static_cast<std::time_t>(std::stoll(start) / 10'000'000);
    char iso[32];
    std::strftime(iso, sizeof iso, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&seconds));
    ASSERT_EQ(RunQuillo(std::string("--headless --trace --now ") + iso + " --data-dir '" +
                            (root / "headless").string() + "'" + script,
                        root / "headless.txt"),
              0);

    // The replay covers the window's 600 frames: its trace is where the headless trace begins, line for line.
    const std::string replayed = ReadFile(root / "replayed.txt");
    const std::string headless = ReadFile(root / "headless.txt");
    const std::string trace = replayed.substr(0, replayed.find("simulated "));
    ASSERT_NE(trace.find("screen GamePlay"), std::string::npos) << replayed;
    ASSERT_NE(trace.find("screen Pause"), std::string::npos) << replayed;
    EXPECT_EQ(headless.substr(0, trace.size()), trace);
}

}  // namespace
