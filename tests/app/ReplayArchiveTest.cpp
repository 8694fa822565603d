// The folder of the last window games' replays: each new game pushes the older ones up a number and the oldest out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/replay/ReplayArchive.h"
#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Quillo::App::Replay::ReplayArchive;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReplayArchive, EachGameMovesTheOlderOnesUpAndKeepsOnlyTheLastFew) {
    Quillo::Tests::TemporaryDirectory temporary;
    const fs::path data = temporary.Path();
    for (int game = 1; game <= ReplayArchive::Kept + 2; ++game) {
        const fs::path newest = ReplayArchive::MakeRoom(data);
        EXPECT_EQ(newest, data / "replays" / "last-replay");
        EXPECT_FALSE(fs::exists(newest)) << "room was made for game " << game;
        std::ofstream(newest) << "game " << game;
    }
    // Seven games: the newest is game 7, then 6 to 3; games 1 and 2 are gone.
    EXPECT_EQ(Read(data / "replays" / "last-replay"), "game 7");
    for (int number = 1; number < ReplayArchive::Kept; ++number)
        EXPECT_EQ(Read(data / "replays" / ("last-replay." + std::to_string(number))),
                  "game " + std::to_string(7 - number));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data / "replays")) ++files;
    EXPECT_EQ(files, ReplayArchive::Kept);
}

TEST(ReplayArchive, ADirectoryInTheWayOfAnOldReplayIsLeftAlone) {
    Quillo::Tests::TemporaryDirectory temporary;
    const fs::path data = temporary.Path();
    fs::create_directories(data / "replays" / "last-replay.1");  // not a replay: never moved or removed
    std::ofstream(ReplayArchive::MakeRoom(data)) << "first";
    const fs::path newest = ReplayArchive::MakeRoom(data);
    EXPECT_TRUE(fs::is_directory(data / "replays" / "last-replay.1"));
    EXPECT_EQ(newest, data / "replays" / "last-replay");
}

}  // namespace
