// Twenty headless runs from a given local moment: the longer summary line, missions completed along the way
// and a save file that loads with them, the same on a second try.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "repository/IsoDateTime.h"
#include "repository/SaveDataRepository.h"
#include "repository/ScopedTimeZone.h"
#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A data directory on a memory file system when there is one, so the runs' saves do not wait for the disk.
struct HeadlessMissionsTest : ::testing::Test {
    Quillo::Tests::TemporaryDirectory temporary{Quillo::Tests::TemporaryDirectory::MemoryRoot()};
    const fs::path dir = temporary.Path();
    Quillo::Tests::ScopedTimeZone zone{"Europe/Berlin"};  // the child process inherits TZ

    std::string Run(const std::string& arguments, const std::string& data) const {
        fs::create_directories(dir / data);
        const fs::path out = dir / "out.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --data-dir '" +
                                    (dir / data).string() + "' " + arguments + " >'" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        return ReadFile(out);
    }
};

TEST_F(HeadlessMissionsTest, TwentyRunsFromAGivenMomentCompleteMissionsAndSaveThem) {
    ASSERT_FALSE(dir.empty());
    const std::string arguments = "--auto --walls 30 --runs 20 --seed 3 --now 2026-03-28T10:00:00";
    const std::string out = Run(arguments, "first");
    const std::regex line(
        "run (\\d+): points=30 record=30 level=(\\d+) experience=(\\d+) walls=30 so_close=(\\d+) max_combo=(\\d+) "
        "missions=(\\d+) earned=(\\d+)\n");
    int runs = 0;
    int missions = 0;
    std::smatch last;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        EXPECT_EQ(std::stoi((*it)[1]), ++runs);
        missions += std::stoi((*it)[6]);
        last = *it;
    }
    ASSERT_EQ(runs, 20) << out;
    EXPECT_GT(missions, 0) << out;

    const Quillo::Repository::SaveDataRepository save(dir / "first");
    EXPECT_EQ(save.Level(), std::stoi(last[2]));
    EXPECT_EQ(save.Experience(), std::stoi(last[3]));
    ASSERT_TRUE(save.DailyMissionModels());
    ASSERT_EQ(save.DailyMissionModels()->size(), 3u);
    for (const auto& model : *save.DailyMissionModels()) {
        EXPECT_EQ(model->IsCompleted(), model->ReloadDate().has_value());
        if (model->ReloadDate()) {
            EXPECT_TRUE(Quillo::Repository::IsoDateTime::Format(*model->ReloadDate()).ends_with("+01:00"))
                << "a moment of that winter morning";
        }
    }

    EXPECT_EQ(Run(arguments, "second"), out) << "one seed and one moment give one and the same runs";
}

}  // namespace
