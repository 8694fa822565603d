// Screenshots on disk: the PNG holds the pixels, and a write that fails leaves the path as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "render/PngWriter.h"
#include "repository/FileSizeLimit.h"
#include "repository/TemporaryDirectory.h"

// The decoder, only to read back what the writer wrote.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

namespace Quillo::Render {
namespace {

using Tests::TemporaryDirectory;

// A picture that compresses badly, so the file is far larger than a small size limit.
std::vector<std::uint8_t> Noise(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint32_t state = 12345;
    for (auto& byte : rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return rgba;
}

TEST(PngWriterTest, TheFileDecodesToThePixelsWritten) {
    TemporaryDirectory directory;
    const auto pixels = Noise(33, 17);
    const auto path = (directory / "shot.png").string();
    ASSERT_TRUE(PngWriter::Write(path, 33, 17, pixels));
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(width, 33);
    EXPECT_EQ(height, 17);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), decoded));
    stbi_image_free(decoded);
}

// A full disk, a pipe at the path or pixels short of the size: a reason each time, and the path as it was.
TEST(PngWriterTest, AFailedWriteSaysWhyAndLeavesThePathAsItWas) {
    TemporaryDirectory directory;
    directory.Write("shot.png", "the shot before");
    ASSERT_EQ(::mkfifo((directory / "pipe.png").c_str(), 0600), 0);
    const auto pixels = Noise(64, 64);
    {
        const Tests::FileSizeLimit full(1000);
        const auto written = PngWriter::Write((directory / "shot.png").string(), 64, 64, pixels);
        EXPECT_FALSE(written);
        EXPECT_NE(written.error.find("File too large"), std::string::npos) << written.error;
    }
    EXPECT_EQ(directory.Read("shot.png"), "the shot before");
    EXPECT_EQ(directory.Names(), (std::vector<std::string>{"pipe.png", "shot.png"})) << "no temporary file left";

    const auto toPipe = PngWriter::Write((directory / "pipe.png").string(), 64, 64, pixels);
    EXPECT_FALSE(toPipe);
    EXPECT_NE(toPipe.error.find("not a regular file"), std::string::npos) << toPipe.error;
    struct stat info {};
    ASSERT_EQ(::stat((directory / "pipe.png").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    const auto tooFew = PngWriter::Write((directory / "shot.png").string(), 65, 64, pixels);
    EXPECT_FALSE(tooFew);
    EXPECT_FALSE(tooFew.error.empty());
    EXPECT_EQ(directory.Read("shot.png"), "the shot before");
}

}  // namespace
}  // namespace Quillo::Render
