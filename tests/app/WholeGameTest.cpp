// A whole game in the headless binary, driven only by timed key presses and the automatic player, read back
// from its trace: menu, play, a switch-form wall chosen on the choice screen, pause, crash, game over, restart.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "repository/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

json ReadJson(const fs::path& path) { return json::parse(ReadFile(path)); }
void WriteJson(const fs::path& path, const json& value) { std::ofstream(path) << value.dump(1); }

struct WholeGameTest : ::testing::Test {
    Quillo::Tests::TemporaryDirectory temporary;
    const fs::path dir = temporary.Path();

    // The shipped content with ten start forms and a switch-form wall every fifth wall; a pace of our own.
    WholeGameTest() {
        fs::create_directories(dir / "data");
        fs::copy(QUILLO_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
        json forms = ReadJson(dir / "content/forms.json");
        for (int i = 0; i < 4; ++i) {
            const json reward = forms["rewardForms"][0];
            forms["startForms"].push_back({{"form", reward["form"]}, {"name", reward["name"]}});
            forms["rewardForms"].erase(forms["rewardForms"].begin());
        }
        WriteJson(dir / "content/forms.json", forms);
        json presets = ReadJson(dir / "content/presets.json");
        presets["switchFormSpawnPeriod"] = 5;
        WriteJson(dir / "content/presets.json", presets);
        WriteJson(dir / "content/pace.json", {{"pointsSpeed", {{{"key", 3}, {"value", 12}}}},
                                              {"pointsDistance", {{{"key", 4}, {"value", 2}}}},
                                              {"switchFormTimerSeconds", 6}});
        // Five experience short of level 1, so the first run levels up.
        std::ofstream(dir / "data/data.dat") << R"({"Level":0,"Experience":35})";
    }

    std::string Run(const std::string& arguments, int* exitCode) const {
        return RunIn(dir / "data", arguments, exitCode);
    }

    std::string RunIn(const fs::path& data, const std::string& arguments, int* exitCode) const {
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        const std::string command = std::string("'") + QUILLO_BINARY + "' --headless --data-dir '" + data.string() +
                                    "' --content '" + (dir / "content").string() + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return ReadFile(out);
    }
};

// The events of the trace lines, without their times, and whether the times never go back.
std::vector<std::string> Events(const std::string& out, bool* timesInOrder) {
    std::vector<std::string> events;
    std::istringstream lines(out);
    std::string line;
    double last = 0.0;
    *timesInOrder = true;
    const std::regex traced(R"(t=(\d+\.\d\d) (.+))");
    std::smatch match;
    while (std::getline(lines, line)) {
        if (!std::regex_match(line, match, traced)) continue;
        const double at = std::stod(match[1]);
        if (at < last) *timesInOrder = false;
        last = at;
        events.push_back(match[2]);
    }
    return events;
}

// Index of the first event at or after from that starts with prefix, or -1.
int Find(const std::vector<std::string>& events, const std::string& prefix, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i)
        if (events[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
    return -1;
}

TEST_F(WholeGameTest, KeysAndTheAutomaticPlayerPlayTwoRunsThroughEveryScreen) {
    int exitCode = -1;
    // Play, pause and resume in the first run; restart and play again well after its game-over panel.
    const std::string out =
        Run("--auto --walls 7 --runs 2 --trace --press \"0.5:space 3:esc 4:p 60:return 62:space\"", &exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    bool timesInOrder = false;
    const auto events = Events(out, &timesInOrder);
    EXPECT_TRUE(timesInOrder);

    const std::vector<std::string> story{
        "run Initialized", "screen Menu",       "run Started",        "screen GamePlay",
        "screen Pause",    "screen GamePlay",   "wall-pass 1",        "speed 12.00",
        "gap 18.00",       "screen SwitchForm", "switch-form choice", "screen GamePlay",
        "wall-pass 5",     "level-up 1",        "wall-pass 7",        "run End",
        "screen GameOver", "run Initialized",   "screen Menu",        "run Started",
        "screen GamePlay", "screen SwitchForm", "switch-form choice", "screen GamePlay",
        "wall-pass 7",     "run End",           "screen GameOver"};
    int at = -1;
    for (const std::string& event : story) {
        const int found = Find(events, event, at + 1);
        ASSERT_GE(found, 0) << "no \"" << event << "\" after event " << at << " in\n" << out;
        at = found;
    }
    // The choice screen asked for four forms, and the automatic player tapped them.
    EXPECT_TRUE(std::regex_search(out, std::regex(R"(switch-form choice \w+ \w+ \w+ \w+\n)"))) << out;
    EXPECT_EQ(Find(events, "switch-form random", 0), -1);
    EXPECT_NE(out.find("run 1: points=7 "), std::string::npos) << out;
    EXPECT_NE(out.find("run 2: points=7 "), std::string::npos) << out;
}

TEST_F(WholeGameTest, DigitKeysPickOnTheChoiceGridAndAPickedItemCountsOnce) {
    int exitCode = -1;
    // The choice screen shows from 13.45 s of this game; the automatic player taps the grid's first items in
    // between the keys. Item 9 is the sphere and item 4 the bricks.
    const std::string out = Run("--auto --walls 7 --trace --press \"0.5:space 13.6:9 13.7:9 13.8:4\"", &exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    std::smatch choice;
    ASSERT_TRUE(std::regex_search(out, choice, std::regex(R"(switch-form choice (\w+) (\w+) (\w+) (\w+)\n)"))) << out;
    EXPECT_EQ(choice[1], "Sphere") << out;
    EXPECT_EQ(std::count(choice.begin() + 1, choice.end(), "Sphere"), 1) << out;
    EXPECT_EQ(std::count(choice.begin() + 1, choice.end(), "Bricks"), 1) << out;
}

TEST_F(WholeGameTest, AKeyReboundInThePreferencesPressesItsFormButtonAndTheDefaultKeyNoLonger) {
    // Each game starts from the fixture's save, at one moment, in a data directory of its own.
    int count = 0;
    const auto freshData = [&](const json& preferences) {
        const fs::path data = dir / ("game" + std::to_string(++count));
        fs::create_directories(data);
        fs::copy_file(dir / "data/data.dat", data / "data.dat");
        if (!preferences.is_null()) WriteJson(data / "preferences.json", preferences);
        return data;
    };
    const std::string at = " --now 2026-12-25T10:00:00+01:00 --seed ";
    // A seed whose first wall has the hole of the set's first form, which the figure does not start as: only
    // the first form button's key passes that wall.
    int exitCode = -1;
    std::string seed;
    for (int candidate = 1; candidate <= 40 && seed.empty(); ++candidate) {
        const std::string walls = RunIn(freshData(nullptr), at + std::to_string(candidate), &exitCode);
        std::smatch first, wall;
        if (!std::regex_search(walls, first, std::regex(R"(forms: (\w+))")) ||
            !std::regex_search(walls, wall, std::regex(R"(wall 1: z=\S+ form=(\w+))")) || first[1] != wall[1])
            continue;
        const std::string unpressed =
            RunIn(freshData(nullptr), "--trace --press 0.5:space" + at + std::to_string(candidate), &exitCode);
        if (unpressed.find("wall-pass 1") == std::string::npos) seed = std::to_string(candidate);
    }
    ASSERT_FALSE(seed.empty());

    const json rebound = {{"KEY_FORM_BUTTON_1", "q"}, {"SOUND_ON", 1}};
    const std::string byDefaultKey =
        RunIn(freshData(rebound), "--trace --press \"0.5:space 2:1\"" + at + seed, &exitCode);
    ASSERT_EQ(exitCode, 0) << byDefaultKey;
    EXPECT_EQ(byDefaultKey.find("wall-pass 1"), std::string::npos) << byDefaultKey;
    const fs::path data = freshData(rebound);
    const std::string byReboundKey = RunIn(data, "--trace --press \"0.5:space 2:q\"" + at + seed, &exitCode);
    ASSERT_EQ(exitCode, 0) << byReboundKey;
    EXPECT_NE(byReboundKey.find("wall-pass 1"), std::string::npos) << byReboundKey;
    // The game's own writes to the preferences keep the key name.
    const json preferences = ReadJson(data / "preferences.json");
    EXPECT_EQ(preferences.value("KEY_FORM_BUTTON_1", ""), "q") << preferences.dump();
    EXPECT_EQ(preferences.value("SOUND_ON", -1), 1) << preferences.dump();
}

TEST_F(WholeGameTest, TheMenuKeysOpenProgressAndCollectionAndEscapeComesBack) {
    int exitCode = -1;
    const std::string out = Run("--auto --walls 2 --trace --press \"0.5:l 1:esc 1.5:c 2:esc 2.5:space\"", &exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    bool timesInOrder = false;
    const auto events = Events(out, &timesInOrder);
    int at = -1;
    for (const char* event :
         {"screen Menu", "screen Progress", "screen Menu", "screen Collection", "screen Menu", "run Started"}) {
        const int found = Find(events, event, at + 1);
        ASSERT_GE(found, 0) << "no \"" << event << "\" after event " << at << " in\n" << out;
        at = found;
    }
    EXPECT_EQ(Find(events, "run Started", 0), at) << "the panels' keys started no run\n" << out;
}

TEST_F(WholeGameTest, TheRandomSwitchKeepsTheChoiceScreenAway) {
    int exitCode = -1;
    const std::string out = Run("--auto --walls 6 --random-switch --trace", &exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    bool timesInOrder = false;
    const auto events = Events(out, &timesInOrder);
    EXPECT_GE(Find(events, "switch-form random", 0), 0) << out;
    EXPECT_EQ(Find(events, "screen SwitchForm", 0), -1) << out;
    EXPECT_GE(Find(events, "screen GameOver", 0), 0) << out;
}

TEST_F(WholeGameTest, KeysAlonePickAPaletteInTheCollectionAndTheNextRunIsDrawnWithIt) {
    // At the ladder's last level every palette is open.
    int lastLevel = 0;
    const json levels = ReadJson(dir / "content/levels.json");
    for (const json& level : levels["levels"]) lastLevel = std::max(lastLevel, level["level"].get<int>());
    std::ofstream(dir / "data/data.dat") << json::object({{"Level", lastLevel}, {"Experience", 0}}).dump();
    int exitCode = -1;
    // c opens the collection on its forms tab; Tab focuses the first tab, two rights the palettes tab, Return
    // shows it, Down goes to a palette in the grid and Return picks it; Escape goes back and the run starts.
    // After the game-over panel, Space restarts and the next run is played.
    const std::string out =
        Run("--auto --walls 3 --runs 2 --trace --press \"0.5:c 1:tab 1.2:right 1.4:right 1.6:return 1.8:down 2:return "
            "2.5:escape 3:space 14:space 16:space\"",
            &exitCode);
    ASSERT_EQ(exitCode, 0) << out;
    bool timesInOrder = false;
    const auto events = Events(out, &timesInOrder);
    const int first = Find(events, "palette ", 0);
    const int collection = Find(events, "screen Collection", 0);
    const int picked = Find(events, "palette ", collection);
    const int back = Find(events, "screen Menu", collection);
    ASSERT_TRUE(first >= 0 && collection > first && picked > collection && back > picked) << out;
    const std::string& pallete = events[static_cast<std::size_t>(picked)];
    EXPECT_NE(pallete, events[static_cast<std::size_t>(first)]) << out;
    // The next run's scene is coloured with the pick, read back from the preferences.
    const int reloaded = Find(events, "run Initialized", Find(events, "screen GameOver", back));
    ASSERT_GT(reloaded, 0) << out;
    const int applied = Find(events, "palette ", Find(events, "screen GameOver", back));
    ASSERT_TRUE(applied >= 0 && applied < reloaded) << out;
    EXPECT_EQ(events[static_cast<std::size_t>(applied)], pallete) << out;
    EXPECT_GE(Find(events, "run Started", reloaded), 0) << out;
    EXPECT_TRUE(ReadJson(dir / "data/preferences.json").contains("PICKED_COLOR_PALLETE"));
}

}  // namespace
