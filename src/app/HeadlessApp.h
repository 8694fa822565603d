// Runs the game without a window at a fixed frame time, for tests, simulation and the command line.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace Quillo::App {

class GameStartup;

class HeadlessApp {
public:
    explicit HeadlessApp(const Options& options) : _options(options) {}

    // Returns the process exit code.
    int Run(std::ostream& out, std::ostream& err);

private:
    // Plays runs the way a player takes them: by the automatic player or by the --press keys.
    int Play(GameStartup& startup, std::ostream& out, std::ostream& err) const;
    // Without play: loads the scene and prints the run's forms and the walls standing ahead.
    int PrintStandingWalls(GameStartup& startup, std::ostream& out) const;

    Options _options;
};

}  // namespace Quillo::App
