#include "scene/GameRunner.h"

#include "analytics/AnalyticsManager.h"
#include "engine/SimulatedClock.h"
#include "progression/SessionSummaryCollector.h"
#include "repository/SaveDataRepository.h"
#include "session/SessionPointsCounter.h"
#include "session/SessionStateProvider.h"
#include "ui/UIScreenSwitcher.h"

namespace Quillo::SceneSetup {

GameRunner::GameRunner(SceneAssets& assets, SceneOptions options, std::uint64_t seed)
    : _builder(assets, options), _scene(seed) {
    if (options.simulatedNow)
        _scene.SetClock(std::make_unique<Engine::SimulatedClock>(*options.simulatedNow, _scene.GetTime()));
}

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

Analytics::AnalyticsManager* GameRunner::FindAnalyticsManager() {
    if (!_analytics) {
        const auto all = _scene.FindAll<Analytics::AnalyticsManager>();
        if (!all.empty()) _analytics = all.front();
    }
    return _analytics.Get();
}

Statistics::SessionSummaryCollector* GameRunner::FindSummaryCollector() {
    if (!_statistics) {
        const auto all = _scene.FindAll<Statistics::SessionSummaryCollector>();
        if (!all.empty()) _statistics = all.front();
    }
    return _statistics.Get();
}

UI::UIScreenSwitcher* GameRunner::Switcher() {
    if (!_switcher) {
        const auto switchers = _scene.FindAll<UI::UIScreenSwitcher>();
        if (!switchers.empty()) _switcher = switchers.front();
    }
    return _switcher.Get();
}

std::optional<int> GameRunner::CurrentScreen() {
    const auto* switcher = Switcher();
    const auto screen = switcher ? switcher->CurrentScreen() : std::nullopt;
    return screen ? std::optional<int>(static_cast<int>(*screen)) : std::nullopt;
}

void GameRunner::PressKey(const std::string& key) { _scene.Input().Push(Engine::KeyEvent{key}); }

void GameRunner::StartRun() {
    // The menu comes up a moment after the scene loads; the fly-in then takes under a second.
    constexpr int MaxFrames = 600;
    const auto menu = static_cast<int>(UI::UIScreenSwitcher::UIScreens::Menu);
    const auto started = [this] { return Provider().State() == Session::SessionStates::Started; };
    for (int frame = 0; frame < MaxFrames && CurrentScreen() != menu && !started(); ++frame) Tick();
    if (CurrentScreen() == menu) PressKey("space");
    for (int frame = 0; frame < MaxFrames && !started(); ++frame) Tick();
}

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
    const auto gameOver = static_cast<int>(UI::UIScreenSwitcher::UIScreens::GameOver);
    for (int frame = 0; frame < 60 || (frame < 120 && summary.ended && CurrentScreen() != gameOver); ++frame) Tick();
    return CurrentSummary(summary.ended);
}

GameRunner::RunSummary GameRunner::CurrentSummary(bool ended) {
    RunSummary summary;
    summary.ended = ended;
    summary.points = PointsCounter().Points();
    auto& store = Repository::SaveDataRepository::Instance();
    // The end of a run waits for the background save, so the file holds what the summary reports.
    store.WaitForWriter();
    summary.record = store.RecordPoints();
    summary.level = store.Level();
    summary.experience = store.Experience();
    if (const auto* statistics = FindSummaryCollector()) {
        summary.walls = statistics->PassedWallsStatistics().Count;
        summary.soClose = statistics->SoCloseStatistics().Count;
        summary.maxCombo = statistics->MaxComboStatistic().Count;
        summary.missions = statistics->CompleteDailyMissionsStatistic().Count;
        summary.earned = statistics->EarnedExperience();
    }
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
