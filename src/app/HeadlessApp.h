// Runs the game without a window at a fixed frame time, for tests, simulation and the command line.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace Quillo::App {

class GameStartup;
namespace Replay {
class ReplayWriter;
struct Replay;
}  // namespace Replay

class HeadlessApp {
public:
    explicit HeadlessApp(const Options& options) : _options(options) {}

    // Returns the process exit code.
    int Run(std::ostream& out, std::ostream& err);

private:
    // Plays runs the way a player takes them: by the automatic player or by the --press keys; with a writer,
    // records every frame.
    int Play(GameStartup& startup, std::ostream& out, std::ostream& err, Replay::ReplayWriter* recording) const;
    // Without play: loads the scene and prints the run's forms and the walls standing ahead.
    int PrintStandingWalls(GameStartup& startup, std::ostream& out) const;
    // --record: plays as Play does and writes the replay at the end.
    int Record(std::ostream& out, std::ostream& err);
    // --replay: checks the file and the content against it, then plays its frames.
    int RunReplay(std::ostream& out, std::ostream& err);
    int PlayReplay(GameStartup& startup, const Replay::Replay& replay, std::ostream& out, std::ostream& err) const;

    Options _options;
};

}  // namespace Quillo::App
