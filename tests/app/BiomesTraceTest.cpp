// The headless trace tells the biomes' lives and the tracking camera's views.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Plays one automatic game in a child process with a fixed seed and reads its trace back as one
// text. The checks are substring searches that start from an earlier hit, so they test that events
// come and in what order, without pinning times or the lines between.
TEST(BiomesTraceTest, ARunTracesBiomeCreationEnablingMiddleAndEndAndTheCameraViews) {
    const Quillo::Tests::TemporaryDirectory dir;
    const fs::path out = dir / "out.txt";
    // The shell behind std::system splits this line, so the paths stand in single quotes. The data
    // directory lies in a fresh temporary directory, so no earlier save can change what the seed
    // gives.
    const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --auto --walls 150 --seed 1 --trace " +
                                "--data-dir '" + (dir / "data").string() + "' >'" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream stream(out);
    std::ostringstream text;
    text << stream.rdbuf();
    const std::string trace = text.str();

    // The first biome of each kind: created, enabled with its span, ended; a camera view leaves and comes back.
    for (const std::string kind : {"ChangeCameraView", "ShakeCamera", "DecreaseWallDistance"}) {
        const auto created = trace.find("biome created " + kind);
        ASSERT_NE(created, std::string::npos) << kind << "\n" << trace;
        const auto enabled = trace.find("biome enabled " + kind + " span ", created);
        // Searched from the creation, not from the enabling, so that the comparison below can fail
        // when an end comes first.
        const auto ended = trace.find("biome ended " + kind, created);
        ASSERT_NE(enabled, std::string::npos) << kind;
        ASSERT_NE(ended, std::string::npos) << kind;
        EXPECT_LT(enabled, ended) << kind;
    }
    EXPECT_NE(trace.find("biome middle DecreaseWallDistance"), std::string::npos);
    const auto view = trace.find("camera ");
    ASSERT_NE(view, std::string::npos);
    EXPECT_NE(trace.find("camera Return", view), std::string::npos);
    EXPECT_NE(trace.find("camera Default", view), std::string::npos);
}

}  // namespace
