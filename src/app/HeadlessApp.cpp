#include "app/HeadlessApp.h"

#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>

#include "analytics/LocalSdks.h"
#include "content/ContentError.h"
#include "content/ContentLoader.h"
#include "engine/DataPaths.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/SystemClock.h"
#include "forms/SessionFormsSettings.h"
#include "repository/SaveDataRepository.h"
#include "scene/GameRunner.h"
#include "scene/SceneAssets.h"
#include "session/SessionPointsCounter.h"
#include "ui/UIScreenSwitcher.h"
#include "walls/Wall.h"
#include "walls/constructor/details/WallInternalDetail.h"
#include "walls/core/SpawnedWallContainer.h"

namespace Quillo::App {

namespace {
// A run that the automatic player keeps alive is cut off after this much game time (ten hours).
constexpr double MaxRunGameSeconds = 36000.0;
// The automatic player never misses on its own: without --walls it lets go after this many walls.
constexpr int DefaultAutoWalls = 100;

void PrintStandingWalls(const Engine::Scene& scene, std::ostream& out) {
    for (const auto* settings : scene.FindAll<Configurations::SessionFormsSettings>()) {
        out << "forms:";
        for (const Forms::InternalForms form : settings->FormTypes()) out << ' ' << Forms::ToString(form);
        out << "\n";
    }
    for (const auto* container : scene.FindAll<Walls::Core::SpawnedWallContainer>()) {
        for (const Walls::Wall* wall : container->Container()) {
            const auto* panel = wall->WallInternalDetail();
            out << "wall " << wall->Point() << ": z=" << wall->GetTransform().Position().z
                << " form=" << Forms::ToString(panel ? panel->InternalForm() : Forms::InternalForms::None) << "\n";
        }
    }
}

// Progress the final save could not write is not a success: say so, and exit 1.
int FinalSaveStatus(int exitCode, const Repository::SaveDataRepository& saveData, std::ostream& err) {
    const auto problem = saveData.ProgressNotSaved();
    if (!problem) return exitCode;
    err << "quillo: " << *problem << "\n";
    return exitCode == 0 ? 1 : exitCode;
}

// One summary line per run, as scripts read it.
void PrintSummary(std::ostream& out, int run, const SceneSetup::GameRunner::RunSummary& summary) {
    out << "run " << run << ": points=" << summary.points << " record=" << summary.record << " level=" << summary.level
        << " experience=" << summary.experience << " walls=" << summary.walls << " so_close=" << summary.soClose
        << " max_combo=" << summary.maxCombo << " missions=" << summary.missions << " earned=" << summary.earned
        << (summary.ended ? "" : " ended=no") << "\n";
    out.flush();
}

}  // namespace

int HeadlessApp::RunAutomatic(SceneSetup::SceneAssets& assets, const SceneSetup::SceneStores& stores,
                              const Engine::DataPaths& paths, std::ostream& out, std::ostream& err) const {
    const auto started = std::chrono::steady_clock::now();
    Analytics::LocalSdks sdks(paths.DataDirectory(), Analytics::SdkSettings::FromBuild());
    SceneSetup::SceneOptions sceneOptions;
    sceneOptions.stores = stores;
    sceneOptions.autoPlay = _options.autoPlay;
    if (_options.autoPlay) sceneOptions.autoWallLimit = _options.walls.value_or(DefaultAutoWalls);
    sceneOptions.randomSwitch = _options.randomSwitch;
    sceneOptions.publisherAnalytics = &sdks.Publisher();
    sceneOptions.sdks = sdks.Sdks();
    sceneOptions.simulatedNow = _options.now.value_or(Engine::SystemClock().Now());

    SceneSetup::GameRunner runner(assets, sceneOptions, _options.seed);
    if (_options.trace) runner.GetScene().Trace().SetSink([&out](const std::string& line) { out << line << "\n"; });
    runner.Load();

    // The game goes the way a player takes it: a run is over when the game-over panel shows. Without --press
    // the automatic player presses play and, for the next run, restart; with --press the keys do.
    const auto& presses = _options.presses;
    const bool byKeys = !presses.empty();
    const auto menu = static_cast<int>(UI::UIScreenSwitcher::UIScreens::Menu);
    const auto gameOver = static_cast<int>(UI::UIScreenSwitcher::UIScreens::GameOver);
    const auto maxFramesPerRun = static_cast<long long>(MaxRunGameSeconds / SceneSetup::GameRunner::FrameSeconds);
    std::size_t nextPress = 0;
    int finished = 0;
    bool wasGameOver = false;
    bool pressedForThisScreen = false;
    long long framesInRun = 0;
    double lastPressAt = presses.empty() ? 0.0 : presses.back().seconds;
    while (finished < _options.runs) {
        const double now = runner.GetScene().GetTime().UnscaledNow();
        while (nextPress < presses.size() && presses[nextPress].seconds <= now + 1e-9)
            runner.PressKey(presses[nextPress++].key);
        const auto screen = runner.CurrentScreen();
        if (!byKeys && !pressedForThisScreen && (screen == menu || screen == gameOver)) {
            runner.PressKey("space");  // play on the menu, restart on the game-over panel
            pressedForThisScreen = true;
        }
        runner.Tick();
        ++framesInRun;

        const bool isGameOver = runner.CurrentScreen() == gameOver;
        if (isGameOver && !wasGameOver) {
            ++finished;
            framesInRun = 0;
            PrintSummary(out, finished, runner.CurrentSummary(true));
        }
        if (!isGameOver && runner.CurrentScreen() != menu) pressedForThisScreen = false;
        wasGameOver = isGameOver;
        if (framesInRun >= maxFramesPerRun) {
            PrintSummary(out, finished + 1, runner.CurrentSummary(false));
            err << "quillo: warning: run " << finished + 1 << " did not end within " << MaxRunGameSeconds
                << " s of frames, paused ones included (--walls N ends it)\n";
            break;
        }
        // With every key pressed, a game resting on a panel waits for nobody: stop two seconds later.
        const auto resting = runner.CurrentScreen();
        if (byKeys && nextPress == presses.size() && (resting == menu || resting == gameOver) &&
            runner.GetScene().GetTime().UnscaledNow() > lastPressAt + 2.0)
            break;
    }
    runner.Quit();

    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    err << "simulated " << std::fixed << std::setprecision(1) << runner.GameSeconds() << " s of game time in "
        << std::setprecision(3) << wall.count() << " s\n";
    return 0;
}

int HeadlessApp::Run(std::ostream& out, std::ostream& err) {
    // The app owns the lasting stores and hands them to the scene; they load from these paths once locked.
    const Engine::DataPaths paths =
        _options.dataDir ? Engine::DataPaths::InDirectory(*_options.dataDir) : Engine::DataPaths::FromEnvironment();
    if (const auto problem = paths.Prepare()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    // One game per data directory: the lock is held until the process ends.
    if (const auto problem = paths.Lock()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    Repository::SaveDataRepository saveData(paths.DataDirectory());
    if (const auto& problem = saveData.LoadFailure()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }

    Content::GameContent content;
    try {
        content = Content::LoadContent(_options.contentDir ? std::filesystem::path(*_options.contentDir)
                                                           : Content::DefaultContentDirectory());
    } catch (const Content::ContentError& error) {
        err << "quillo: " << error.what() << "\n";
        return 2;
    }

    Engine::PreferenceStore preferences(paths.PreferencesFile());
    const SceneSetup::SceneStores stores{&saveData, &preferences};
    SceneSetup::SceneAssets assets(std::move(content));
    if (!_options.autoPlay && _options.presses.empty()) {
        SceneSetup::SceneOptions sceneOptions;
        sceneOptions.stores = stores;
        sceneOptions.simulatedNow = _options.now.value_or(Engine::SystemClock().Now());
        SceneSetup::GameRunner runner(assets, sceneOptions, _options.seed);
        runner.Load();
        for (int frame = 1; frame < 60; ++frame) runner.Tick();
        PrintStandingWalls(runner.GetScene(), out);
        runner.Quit();
        return FinalSaveStatus(0, saveData, err);
    }
    return FinalSaveStatus(RunAutomatic(assets, stores, paths, out, err), saveData, err);
}

}  // namespace Quillo::App
