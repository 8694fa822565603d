// Runs the game without a window at a fixed frame time, for tests, simulation and the command line.
#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace Quillo::Engine {
class DataPaths;
}
namespace Quillo::SceneSetup {
class SceneAssets;
struct SceneStores;
}  // namespace Quillo::SceneSetup

namespace Quillo::App {

class HeadlessApp {
public:
    explicit HeadlessApp(const Options& options) : _options(options) {}

    // Returns the process exit code.
    int Run(std::ostream& out, std::ostream& err);

private:
    int RunAutomatic(SceneSetup::SceneAssets& assets, const SceneSetup::SceneStores& stores,
                     const Engine::DataPaths& paths, std::ostream& out, std::ostream& err) const;

    Options _options;
};

}  // namespace Quillo::App
