// Runs the game without a window at a fixed frame time, for tests, simulation and the command line.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace Quillo::SceneSetup {
class SceneAssets;
}

namespace Quillo::App {

class HeadlessApp {
public:
    explicit HeadlessApp(const Options& options) : _options(options) {}

    // Returns the process exit code.
    int Run(std::ostream& out, std::ostream& err);

private:
    int RunAutomatic(SceneSetup::SceneAssets& assets, std::ostream& out, std::ostream& err) const;

    Options _options;
};

}  // namespace Quillo::App
