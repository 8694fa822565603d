#include "app/HeadlessApp.h"

#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameStartup.h"
#include "engine/InputBindings.h"
#include "engine/Scene.h"
#include "scene/GameRunner.h"

namespace Quillo::App {

namespace {
// A run that the automatic player keeps alive is cut off after this much game time (ten hours).
constexpr double MaxRunGameSeconds = 36000.0;

using SceneSetup::GameRunner;

// Progress the final save could not write is not a success: say so, and exit 1.
int FinalSaveStatus(int exitCode, const GameStartup& startup, std::ostream& err) {
    const auto problem = startup.ProgressNotSaved();
    if (!problem) return exitCode;
    err << "quillo: " << *problem << "\n";
    return exitCode == 0 ? 1 : exitCode;
}

// One summary line per run, as scripts read it.
void PrintSummary(std::ostream& out, int run, const GameRunner::RunSummary& summary) {
    out << "run " << run << ": points=" << summary.points << " record=" << summary.record << " level=" << summary.level
        << " experience=" << summary.experience << " walls=" << summary.walls << " so_close=" << summary.soClose
        << " max_combo=" << summary.maxCombo << " missions=" << summary.missions << " earned=" << summary.earned
        << (summary.ended ? "" : " ended=no") << "\n";
    out.flush();
}

}  // namespace

int HeadlessApp::PrintStandingWalls(GameStartup& startup, std::ostream& out) const {
    const auto assets = startup.TakeAssets();
    GameRunner runner(*assets, startup.SceneOptionsFor(GameStartup::Mode::StandingWalls), _options.seed);
    runner.KeyBindings() = startup.KeyBindings();
    runner.Load();
    for (int frame = 1; frame < 60; ++frame) runner.Tick();
    out << "forms:";
    for (const auto form : runner.RunForms()) out << ' ' << GameRunner::FormName(form);
    out << "\n";
    for (const auto& wall : runner.StandingWalls())
        out << "wall " << wall.point << ": z=" << wall.z << " form=" << GameRunner::FormName(wall.form) << "\n";
    runner.Quit();
    return 0;
}

int HeadlessApp::Play(GameStartup& startup, std::ostream& out, std::ostream& err) const {
    const auto assets = startup.TakeAssets();
    const auto started = std::chrono::steady_clock::now();
    GameRunner runner(*assets, startup.SceneOptionsFor(GameStartup::Mode::Headless), _options.seed,
                      startup.DataDirectory());
    runner.KeyBindings() = startup.KeyBindings();
    if (_options.trace) runner.GetScene().Trace().SetSink([&out](const std::string& line) { out << line << "\n"; });
    runner.Load();

    // The game goes the way a player takes it: a run is over when the game-over panel shows. Without --press
    // the automatic player presses play and, for the next run, restart; with --press the keys do.
    const auto& presses = _options.presses;
    const bool byKeys = !presses.empty();
    const auto menu = GameRunner::Screen::Menu;
    const auto gameOver = GameRunner::Screen::GameOver;
    const auto maxFramesPerRun = static_cast<long long>(MaxRunGameSeconds / GameRunner::FrameSeconds);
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
            runner.PressAction(Engine::InputAction::Confirm);  // play on the menu, restart on the game-over panel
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
    GameStartup startup(_options);
    if (const auto problem = startup.Start()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    if (!_options.autoPlay && _options.presses.empty())
        return FinalSaveStatus(PrintStandingWalls(startup, out), startup, err);
    return FinalSaveStatus(Play(startup, out, err), startup, err);
}

}  // namespace Quillo::App
