// The window's offscreen command lines: a screenshot PNG (desktop GL and GLES) and their usage errors.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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
         {"--size 10", "--size 0x100", "--size axb", "--frames 0", "--bench-frames -1", "--screenshot"}) {
        SCOPED_TRACE(arguments);
        std::string output;
        EXPECT_EQ(RunQuillo(arguments, &output), 2);
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    }
}

}  // namespace
