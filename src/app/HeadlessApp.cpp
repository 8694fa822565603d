/*
 * Plays the game without a window in one of four ways: a replay, a recording, a plain game, or a
 * listing of the standing walls. Run picks the way; each one starts a GameStartup, builds a
 * GameRunner on its assets, ticks it frame by frame and quits it. Summaries go to the output
 * stream, problems and timing to the error stream. The exit code is 2 when the game cannot start,
 * 1 when a save or a replay file could not be written, and otherwise 0.
 */
#include "app/HeadlessApp.h"

#include <chrono>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>

#include "app/GameStartup.h"
#include "app/replay/ReplayPlayback.h"
#include "app/replay/ReplayReader.h"
#include "app/replay/ReplaySetup.h"
#include "app/replay/ReplayStartFiles.h"
#include "app/replay/ReplayWriter.h"
#include "engine/InputBindings.h"
#include "engine/Scene.h"
#include "engine/SystemClock.h"
#include "scene/GameRunner.h"

namespace Quillo::App {

namespace {
// A run that the automatic player keeps alive is cut off after this much game time (ten hours).
constexpr double MaxRunGameSeconds = 36000.0;

using SceneSetup::GameRunner;

// Progress the final save could not write is not a success: say so, and exit 1.
int FinalSaveStatus(int exitCode, const GameStartup& startup, std::ostream& err) {
    // The functions that play end with the runner's Quit and have returned by now, so the last
    // save has been tried.
    const auto problem = startup.ProgressNotSaved();
    if (!problem) return exitCode;
    err << "quillo: " << *problem << "\n";
    // A code that already tells of a failure is kept; only 0 becomes 1.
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

// A --press entry: a key through the key table, or a tap on the canvas.
void Press(GameRunner& runner, const TimedKey& press) {
    if (press.tap)
        Replay::ReplayPlayback::Tap({press.tap->first, press.tap->second}, runner.GetScene().Input());
    else
        runner.PressKey(press.key);
}

// Ticks one frame; with a writer, records the frame's step and the input it took.
void TickRecorded(GameRunner& runner, Replay::ReplayWriter* recording) {
    Engine::Scene& scene = runner.GetScene();
    if (!recording) {
        runner.Tick();
        return;
    }
    // A copy taken before the tick, so the tick cannot change what is recorded. The step is read
    // after it, once this frame's time is set.
    const auto events = scene.Input().Pending();
    const auto screen = scene.Input().ScreenSize();
    runner.Tick();
    recording->Frame(scene.GetTime().UnscaledDeltaTime(), events, screen);
}

void PrintSimulated(std::ostream& err, double gameSeconds, std::chrono::steady_clock::time_point started) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
    err << "simulated " << std::fixed << std::setprecision(1) << gameSeconds << " s of game time in "
        << std::setprecision(3) << wall.count() << " s\n";
}

}  // namespace

int HeadlessApp::PrintStandingWalls(GameStartup& startup, std::ostream& out) const {
    // Declared before the runner that is built on it, so it is destroyed after the runner.
    const auto assets = startup.TakeAssets();
    GameRunner runner(*assets, startup.SceneOptionsFor(GameStartup::Mode::StandingWalls), _options.seed);
    runner.KeyBindings() = startup.KeyBindings();
    runner.Load();
    // Counting starts at 1, so the scene gets 59 ticks before its walls are listed.
    for (int frame = 1; frame < 60; ++frame) runner.Tick();
    out << "forms:";
    for (const auto form : runner.RunForms()) out << ' ' << GameRunner::FormName(form);
    out << "\n";
    for (const auto& wall : runner.StandingWalls())
        out << "wall " << wall.point << ": z=" << wall.z << " form=" << GameRunner::FormName(wall.form) << "\n";
    runner.Quit();
    return 0;
}

int HeadlessApp::Play(GameStartup& startup, std::ostream& out, std::ostream& err,
                      Replay::ReplayWriter* recording) const {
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
    // The limit is counted in frames, so it holds even while a paused run's own clock stands
    // still. With a frame of a sixtieth of a second it would be about 2,160,000 frames.
    const auto maxFramesPerRun = static_cast<long long>(MaxRunGameSeconds / GameRunner::FrameSeconds);
    std::size_t nextPress = 0;
    int finished = 0;
    bool wasGameOver = false;
    // Keeps the automatic player to one Confirm per screen: set on pressing, cleared below once
    // the game is on neither the menu nor the game-over panel.
    bool pressedForThisScreen = false;
    long long framesInRun = 0;
    // Takes the last entry as the latest, and the loop below stops at the first press not yet due,
    // so both rely on presses in order of time.
    double lastPressAt = presses.empty() ? 0.0 : presses.back().seconds;
    while (finished < _options.runs) {
        const double now = runner.GetScene().GetTime().UnscaledNow();
        // The clock is a sum of frame steps and can fall a hair short of a press's time; the small
        // slack keeps that press from slipping to the next frame. Several presses due together all
        // go in before the tick.
        while (nextPress < presses.size() && presses[nextPress].seconds <= now + 1e-9)
            Press(runner, presses[nextPress++]);
        const auto screen = runner.CurrentScreen();
        if (!byKeys && !pressedForThisScreen && (screen == menu || screen == gameOver)) {
            runner.PressAction(Engine::InputAction::Confirm);  // play on the menu, restart on the game-over panel
            pressedForThisScreen = true;
        }
        TickRecorded(runner, recording);
        ++framesInRun;

        const bool isGameOver = runner.CurrentScreen() == gameOver;
        // The panel stays up for many frames, so only the frame on which it appears counts a run.
        // Frames spent resting on it afterwards count towards the next run's limit.
        if (isGameOver && !wasGameOver) {
            ++finished;
            framesInRun = 0;
            PrintSummary(out, finished, runner.CurrentSummary(true));
        }
        if (!isGameOver && runner.CurrentScreen() != menu) pressedForThisScreen = false;
        wasGameOver = isGameOver;
        // The cut-off run is printed under the next number: after two finished runs it is run 3.
        // It ends the whole session, yet the exit code stays 0.
        if (framesInRun >= maxFramesPerRun) {
            PrintSummary(out, finished + 1, runner.CurrentSummary(false));
            err << "quillo: warning: run " << finished + 1 << " did not end within " << MaxRunGameSeconds
                << " s of frames, paused ones included (--walls N ends it)\n";
            break;
        }
        // With every key pressed, a game resting on a panel waits for nobody: stop two seconds later.
        const auto resting = runner.CurrentScreen();
        // byKeys is needed: with no presses at all, 0 == 0 would hold from the start and stop the
        // automatic player on a panel. With the last press at 5.0 s, a resting game stops once the
        // clock is past 7.0 s.
        if (byKeys && nextPress == presses.size() && (resting == menu || resting == gameOver) &&
            runner.GetScene().GetTime().UnscaledNow() > lastPressAt + 2.0)
            break;
    }
    runner.Quit();
    PrintSimulated(err, runner.GameSeconds(), started);
    return 0;
}

int HeadlessApp::PlayReplay(GameStartup& startup, const Replay::Replay& replay, std::ostream& out,
                            std::ostream& err) const {
    const auto assets = startup.TakeAssets();
    const auto started = std::chrono::steady_clock::now();
    GameRunner runner(*assets, startup.SceneOptionsFor(GameStartup::Mode::Headless), _options.seed,
                      startup.DataDirectory());
    runner.KeyBindings() = startup.KeyBindings();
    if (_options.trace) runner.GetScene().Trace().SetSink([&out](const std::string& line) { out << line << "\n"; });
    const auto& screen = replay.header.screen;
    // The recorded size is set before Load, so the scene is already built for the screen that the
    // recorded input belongs to.
    runner.GetScene().Input().SetScreenSize({static_cast<float>(screen.width), static_cast<float>(screen.height)});
    runner.Load();
    // The summaries come as the recorded game printed them: one as each game-over panel shows.
    int finished = 0;
    bool wasGameOver = false;
    for (const auto& frame : replay.frames) {
        // Equal frames are stored once with a count: repeat 3 pushes and ticks the same frame
        // three times, and repeat 0 does nothing.
        for (long long repeat = 0; repeat < frame.repeat; ++repeat) {
            // When Push returns true the run is paused before the tick, so the pause already holds
            // in this frame.
            if (Replay::ReplayPlayback::Push(frame, runner.GetScene().Input())) runner.PauseRun();
            // Ticks the scene with the recorded step instead of the runner's own Tick, so uneven
            // frame times come back as they were.
            runner.GetScene().Tick(frame.seconds);
            const bool isGameOver = runner.CurrentScreen() == GameRunner::Screen::GameOver;
            if (isGameOver && !wasGameOver) PrintSummary(out, ++finished, runner.CurrentSummary(true));
            wasGameOver = isGameOver;
        }
    }
    runner.Quit();
    PrintSimulated(err, runner.GameSeconds(), started);
    return 0;
}

int HeadlessApp::Record(std::ostream& out, std::ostream& err) {
    // The start is fixed before the game reads it, so the replay holds the moment the game played from.
    if (!_options.now) _options.now = Engine::SystemClock().Now();
    const auto hash = Replay::ReplaySetup::ContentOf(_options);
    if (hash.problem) {
        err << "quillo: " << *hash.problem << "\n";
        return 2;
    }
    auto header = Replay::ReplaySetup::HeaderFor(_options, hash.value, *_options.now);
    // GameStartup copies the options, so the start time has to be set before this line to reach
    // the game.
    GameStartup startup(_options);
    // The step holds the header by reference and runs inside Start. The writer is made from the
    // header only after that, when the starting files have been read.
    startup.SetBeforeStores(
        [&header](const Engine::DataPaths& paths) { return Replay::ReplayStartFiles::Read(paths, header); });
    if (const auto problem = startup.Start()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    Replay::ReplayWriter writer(header);
    int code = Play(startup, out, err, &writer);
    // Written even when a run was cut off at the frame limit. A failed write turns 0 into 1, and
    // FinalSaveStatus still reports its own problem after it.
    if (const auto problem = writer.WriteTo(*_options.record)) {
        err << "quillo: " << *problem << "\n";
        if (code == 0) code = 1;
    }
    return FinalSaveStatus(code, startup, err);
}

int HeadlessApp::RunReplay(std::ostream& out, std::ostream& err) {
    const auto read = Replay::ReplayReader::Read(*_options.replay);
    const auto refuse = [&err](const std::string& line) {
        err << "quillo: " << line << "\n";
        return 2;
    };
    if (!read.replay) return refuse(read.problem);
    const auto& header = read.replay->header;
    const auto hash = Replay::ReplaySetup::ContentOf(_options);
    if (hash.problem) return refuse(*hash.problem);
    // Compared before Start, so a replay of other content is turned away before its starting files
    // are placed in the data directory.
    if (hash.value != header.contentHash)
        return refuse("replay " + *_options.replay + " refused: recorded with other content (" + header.contentHash +
                      ", this content is " + hash.value + ")");
    // Apply works on the app's own options, so it comes before GameStartup copies them and before
    // PlayReplay reads the seed.
    if (const auto problem = Replay::ReplaySetup::Apply(header, _options))
        return refuse("replay " + *_options.replay + " refused: " + *problem);
    GameStartup startup(_options);
    startup.SetBeforeStores(
        [&header](const Engine::DataPaths& paths) { return Replay::ReplayStartFiles::Place(paths, header); });
    if (const auto problem = startup.Start()) return refuse(*problem);
    return FinalSaveStatus(PlayReplay(startup, *read.replay, out, err), startup, err);
}

int HeadlessApp::Run(std::ostream& out, std::ostream& err) {
    // A replay goes first: with both options set, nothing is recorded.
    if (_options.replay) return RunReplay(out, err);
    if (_options.record) return Record(out, err);
    GameStartup startup(_options);
    if (const auto problem = startup.Start()) {
        err << "quillo: " << *problem << "\n";
        return 2;
    }
    // With neither the automatic player nor keys nobody would leave the menu, so the walls are
    // listed instead.
    if (!_options.autoPlay && _options.presses.empty())
        return FinalSaveStatus(PrintStandingWalls(startup, out), startup, err);
    return FinalSaveStatus(Play(startup, out, err, nullptr), startup, err);
}

}  // namespace Quillo::App
