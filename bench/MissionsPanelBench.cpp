// The cost of the missions list on the real scene: one headless frame with the menu up, and one with the
// missions panel up, its rows refilled and redrawn every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/ContentLoader.h"
#include "engine/DataPaths.h"
#include "engine/PreferenceStore.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;

struct BenchDataDirectory {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quillo-missions-bench-" + std::to_string(::getpid()));
    BenchDataDirectory() { std::filesystem::create_directories(path); }
    ~BenchDataDirectory() { std::filesystem::remove_all(path); }
};

// Argument 0: the menu; 1: the missions panel.
void BM_MenuOrMissionsFrame(benchmark::State& state) {
    static SceneSetup::SceneAssets assets(Content::LoadContent(QUILLO_CONTENT_DIR));
    BenchDataDirectory data;
    Repository::SaveDataRepository saveData(data.path);
    Engine::PreferenceStore preferences(Engine::DataPaths::InDirectory(data.path).PreferencesFile());
    SceneSetup::SceneOptions options;
    options.stores = {&saveData, &preferences};
    SceneSetup::GameRunner runner(assets, options, 7);
    runner.Load();
    for (int frame = 0; frame < 30; ++frame) runner.Tick();
    if (state.range(0) == 1) runner.PressKey("m");
    for (int frame = 0; frame < 30; ++frame) runner.Tick();
    for (auto _ : state) runner.Tick();
    state.SetLabel(state.range(0) == 1 ? "missions" : "menu");
}
BENCHMARK(BM_MenuOrMissionsFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
