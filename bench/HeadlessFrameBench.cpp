// The cost of the headless game on the real scene: one frame of a started run, and a whole 300-wall run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "content/ContentLoader.h"
#include "engine/DataPaths.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/PreferenceStore.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"

namespace {

using namespace Quillo;

// Memory-backed where there is one, so that the disk does not hide the CPU cost of a frame.
std::filesystem::path BenchTempRoot() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Keeps the benchmark's saves and preferences out of the player's data directory.
struct BenchDataDirectory {
    std::filesystem::path path = BenchTempRoot() / ("quillo-bench-" + std::to_string(::getpid()));
    BenchDataDirectory() { std::filesystem::create_directories(path); }
    ~BenchDataDirectory() { std::filesystem::remove_all(path); }
};

SceneSetup::SceneAssets& Assets() {
    static SceneSetup::SceneAssets assets(Content::LoadContent(QUILLO_CONTENT_DIR));
    return assets;
}

// One frame (1/60 s) of a run the automatic player keeps going.
void BM_StartedRunFrame(benchmark::State& state) {
    BenchDataDirectory data;
    Repository::SaveDataRepository saveData(data.path);
    Engine::PreferenceStore preferences(Engine::DataPaths::InDirectory(data.path).PreferencesFile());
    SceneSetup::SceneOptions options;
    options.stores = {&saveData, &preferences};
    options.autoPlay = true;
    SceneSetup::GameRunner runner(Assets(), options, 7);
    runner.Load();
    runner.StartRun();
    for (int frame = 0; frame < 600; ++frame) runner.Tick();
    const auto rebuildsBefore = runner.GetScene().Physics().StaticRebuildCount();
    for (auto _ : state) runner.Tick();
    state.counters["static_rebuilds_per_frame"] =
        static_cast<double>(runner.GetScene().Physics().StaticRebuildCount() - rebuildsBefore) /
        static_cast<double>(state.iterations());
    state.counters["game_s_per_real_s"] = benchmark::Counter(
        SceneSetup::GameRunner::FrameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StartedRunFrame)->Unit(benchmark::kMicrosecond);

// A whole run: build the scene, play 300 walls, crash at the next one.
void BM_WholeRun300Walls(benchmark::State& state) {
    BenchDataDirectory data;
    Engine::PreferenceStore preferences(Engine::DataPaths::InDirectory(data.path).PreferencesFile());
    SceneSetup::SceneOptions options;
    options.autoPlay = true;
    options.autoWallLimit = 300;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        // Each run loads the progress the previous one saved, as a restarted game would.
        Repository::SaveDataRepository saveData(data.path);
        options.stores = {&saveData, &preferences};
        SceneSetup::GameRunner runner(Assets(), options, 7);
        runner.Load();
        runner.StartRun();
        benchmark::DoNotOptimize(runner.PlayUntilEnd(3600.0));
        gameSeconds += runner.GameSeconds();
    }
    state.counters["game_s_per_real_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRun300Walls)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetSink({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
