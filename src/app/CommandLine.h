// The game's command-line options and their parser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"

namespace Quillo::App {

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
    // --now: where the headless runs' simulated wall clock starts; none: the real now.
    std::optional<Engine::ClockTime> now;
};

struct ParseResult {
    Options options;
    // One line for standard error when the command line is wrong.
    std::optional<std::string> error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace Quillo::App
