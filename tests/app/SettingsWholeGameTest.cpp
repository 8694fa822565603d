// The settings in the headless binary: read from the data directory's preferences, set from the settings panel
// by --press keys, and seen in the trace (the camera's shakes, the figure's forms).
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct SettingsWholeGameTest : ::testing::Test {
    Quillo::Tests::TemporaryDirectory temporary;
    int games = 0;

    // A game in a data directory of its own holding these preferences; its trace and exit code.
    std::string Run(const json& preferences, const std::string& arguments, fs::path* data = nullptr) {
        const fs::path directory = temporary.Path() / ("game" + std::to_string(++games));
        fs::create_directories(directory);
        if (!preferences.is_null()) std::ofstream(directory / "preferences.json") << preferences.dump();
        if (data) *data = directory;
        const fs::path out = directory / "out.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --trace --data-dir '" +
                                    directory.string() + "' " + arguments + " >'" + out.string() + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(SettingsWholeGameTest, WithShakeOffTheCameraStaysStillThroughEveryShakeBiome) {
    // Seed 1's run of 150 walls goes through shake biomes from 111 s on.
    const std::string arguments = "--auto --walls 150 --seed 1";
    const std::string shaking = Run(nullptr, arguments);
    ASSERT_GE(Count(shaking, "biome enabled ShakeCamera"), 1u) << shaking;
    EXPECT_GE(Count(shaking, "camera-shake moving"), 1u) << shaking;

    const std::string still = Run({{"SCREEN_SHAKE", 0}}, arguments);
    EXPECT_GE(Count(still, "biome enabled ShakeCamera"), 1u) << "the biome itself still runs\n" << still;
    EXPECT_GE(Count(still, "biome ended ShakeCamera"), 1u) << still;
    EXPECT_EQ(Count(still, "camera-shake"), 0u) << still;
    // A damaged switch reads as on.
    EXPECT_GE(Count(Run({{"SCREEN_SHAKE", "off"}}, arguments), "camera-shake moving"), 1u);
}

// The game time of the first trace line that starts with the event at or after from, or -1.
double TimeOf(const std::string& trace, const std::string& event, std::size_t from = 0, std::size_t* at = nullptr) {
    const auto found = trace.find(" " + event, from);
    if (found == std::string::npos) return -1.0;
    const auto lineStart = trace.rfind("t=", found);
    if (at) *at = found + 1;
    return std::stod(trace.substr(lineStart + 2, found - lineStart - 2));
}

TEST_F(SettingsWholeGameTest, ReducedMotionMakesTheFlyInAndTheCameraViewChangesQuickMoves) {
    const std::string arguments = "--auto --walls 80 --seed 1";
    for (const bool reduced : {false, true}) {
        const std::string trace = Run({{"REDUCED_MOTION", reduced ? 1 : 0}}, arguments);
        // The automatic player presses play on the menu's first frame; the run starts when the fly-in lands.
        const double started = TimeOf(trace, "run Started");
        ASSERT_GT(started, 0.0) << trace;
        std::size_t at = 0;
        const double returning = TimeOf(trace, "camera Return", 0, &at);
        const double back = TimeOf(trace, "camera Default", at);
        ASSERT_GT(returning, 0.0) << trace;
        if (reduced) {
            EXPECT_LT(started, 0.4) << trace;
            EXPECT_LE(back - returning, 0.25) << trace;
        } else {
            EXPECT_GT(started, 0.8) << trace;
            EXPECT_GE(back - returning, 0.75) << trace;
        }
    }
}

TEST_F(SettingsWholeGameTest, AReboundFormButtonKeyTakesAFormAndTheSameScriptWithDefaultKeysTakesNone) {
    const std::string script = "--seed 3 --press \"0.5:space 2:q\"";
    const auto formsInRun = [](const std::string& trace) {
        const auto started = trace.find("run Started");
        return started == std::string::npos ? std::string::npos : Count(trace.substr(started), "form ");
    };
    const std::string rebound = Run({{"KEY_FORM_BUTTON_1", "q"}}, script);
    EXPECT_EQ(formsInRun(rebound), 1u) << rebound;
    const std::string defaults = Run(nullptr, script);
    EXPECT_EQ(formsInRun(defaults), 0u) << defaults;
    // An unknown key name or a clash leaves the defaults: the digit takes the form.
    for (const json& odd : {json{{"KEY_FORM_BUTTON_1", "numpad-1"}}, json{{"KEY_FORM_BUTTON_1", "2"}}}) {
        const std::string fallback = Run(odd, "--seed 3 --press \"0.5:space 2:1\"");
        EXPECT_EQ(formsInRun(fallback), 1u) << odd.dump() << "\n" << fallback;
    }
}

TEST_F(SettingsWholeGameTest, KeysOpenTheSettingsSwitchShakeOffAndItIsKeptForTheNextGame) {
    fs::path data;
    // o opens the panel; Tab focuses the volume, two Downs the shake switch, Space flips it, Escape goes back.
    const std::string out =
        Run(nullptr, "--press \"0.5:o 1:tab 1.2:down 1.4:down 1.6:space 2:right 2.5:escape 3:space\"", &data);
    const auto settings = out.find("screen Settings");
    ASSERT_NE(settings, std::string::npos) << out;
    EXPECT_NE(out.find("screen Menu", settings), std::string::npos) << out;
    EXPECT_NE(out.find("run Started", settings), std::string::npos) << out;
    std::ifstream in(data / "preferences.json");
    const json preferences = json::parse(in);
    EXPECT_EQ(preferences.value("SCREEN_SHAKE", -1), 0) << preferences.dump();
    EXPECT_FALSE(preferences.contains("MASTER_VOLUME")) << "Right moved the focus, not the volume";
}

}  // namespace
