#include "scene/GameRunner.h"

#include "repository/SaveDataRepository.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"

namespace Quillo::SceneSetup {

GameRunner::GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed)
    : _builder(assets, options), _scene(seed) {}

void GameRunner::Load() {
    _scene.Load([this](Engine::Scene& scene) { _builder.Build(scene); });
    Tick();
}

Session::SessionStateProvider& GameRunner::Provider() {
    if (!_provider) _provider = _scene.FindAll<Session::SessionStateProvider>().front();
    return *_provider;
}

Session::SessionPointsCounter& GameRunner::PointsCounter() {
    if (!_pointsCounter) _pointsCounter = _scene.FindAll<Session::SessionPointsCounter>().front();
    return *_pointsCounter;
}

void GameRunner::StartRun() { Provider().StartSession(); }

GameRunner::RunSummary GameRunner::PlayUntilEnd(double maxGameSeconds) {
    // Counted in frames, not game time, so a frozen time scale cannot keep the loop going.
    const auto maxFrames = static_cast<long long>(maxGameSeconds / FrameSeconds);
    RunSummary summary;
    for (long long frame = 0; frame < maxFrames; ++frame) {
        Tick();
        if (Provider().State() == Session::SessionStates::End) {
            summary.ended = true;
            break;
        }
    }
    summary.points = PointsCounter().Points();
    // The game-over panel waits a second; the timed save writes what the run's end changed.
    for (int frame = 0; frame < 60; ++frame) Tick();
    auto& store = Repository::SaveDataRepository::Instance();
    // The end of a run waits for the background save, so the file holds what the summary reports.
    store.WaitForWriter();
    summary.record = store.RecordPoints();
    summary.level = store.Level();
    summary.experience = store.Experience();
    return summary;
}

void GameRunner::Reload() {
    _scene.RequestReload();
    Tick();  // the reload happens at the end of this frame
    Tick();  // the fresh scene's first frame initialises its run
}

void GameRunner::Quit() {
    _scene.Quit();
    auto& store = Repository::SaveDataRepository::Instance();
    // A timed save still on its way may already hold every change; only what it lacks is written once more.
    store.WaitForWriter();
    if (store.OldSavesInFile()) store.SaveInFile();
}

}  // namespace Quillo::SceneSetup
