// The game's command-line options and their parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "scene/SceneOptions.h"

namespace Quillo::App {

// One key press of --press: a portable key name at a time of the game's running clock.
struct TimedKey {
    double seconds = 0.0;
    std::string key;
    // A pointer tap at this point in canvas units (x right, y down, 1080 across) instead of a key.
    std::optional<std::pair<float, float>> tap;
};

// --player human: the simulated person's reaction time in seconds and chances of a wrong form and a late switch.
using HumanPlayerChoice = Tests::HumanProfile;

struct Options {
    bool headless = false;
    bool autoPlay = false;
    bool help = false;
    bool version = false;
    bool hasWindowQuery = false;
    std::optional<int> walls;
    int runs = 1;
    std::uint64_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    // --press: key presses in time order; --trace: one line per game event; --random-switch: no form choice.
    std::vector<TimedKey> presses;
    bool trace = false;
    bool randomSwitch = false;
    // --now: where the headless runs' simulated wall clock starts; none: the real now.
    std::optional<Engine::ClockTime> now;
    // Window rendering: a PNG of the Nth frame, a frame-time benchmark, the drawable size, GLES.
    std::optional<std::string> screenshot;
    int frames = 30;
    std::optional<int> benchFrames;
    std::optional<std::pair<int, int>> size;
    bool gles = false;
    // --render-scale: the world's resolution as a fixed fraction of the window's (0.5 to 1), or none for the
    // automatic scale; not given: the player's setting (a screenshot draws at 1).
    std::optional<std::optional<float>> renderScale;
    // --record: the replay file to write; --replay: the replay to play back headless.
    std::optional<std::string> record;
    std::optional<std::string> replay;
    // --player human: the simulated person plays instead of the perfect automatic player.
    std::optional<HumanPlayerChoice> humanPlayer;
};

struct ParseResult {
    Options options;
    // One line for standard error when the command line is wrong.
    std::optional<std::string> error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
// Reads "T:KEY T:KEY ..." (T in seconds, 0 or more); none when a part is malformed.
std::optional<std::vector<TimedKey>> ParsePresses(const std::string& text);
std::string UsageText();
// Reads --player's value ("perfect", "human" or "human:reaction=S,errors=P,late=P"); the fault line, or the choice
// (none for the perfect player).
struct PlayerParse {
    std::optional<HumanPlayerChoice> human;
    std::optional<std::string> fault;
};
PlayerParse ParsePlayer(const std::string& text);
// The --player value that gives this choice again, as replays keep it.
std::string PlayerText(const HumanPlayerChoice& choice);

}  // namespace Quillo::App
