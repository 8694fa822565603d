// Runs the game in an SDL window with OpenGL: play, offscreen screenshots and the frame benchmark.
#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "engine/mesh/IconTarget.h"

namespace Quillo::Engine {
class MeshCatalogue;
}
namespace Quillo::SceneSetup {
class GameRunner;
}
namespace Quillo::Render {
class Platform;
class GameView;
class IconRenderer;
}  // namespace Quillo::Render

namespace Quillo::App {

class GameStartup;
namespace Replay {
class ReplayKeeper;
}

class WindowApp {
public:
    // started: when the process's main began, where the benchmark times its first frame from.
    explicit WindowApp(const Options& options,
                       std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now());
    ~WindowApp();

    // A screenshot or benchmark stopped by Ctrl-C or SIGTERM, as a shell reports a command Ctrl-C ended.
    static constexpr int InterruptedExitCode = 130;

    // Returns the process exit code: 0, 1 when no window or GL context can be made (or no display is there to
    // play on), 2 for setup errors, InterruptedExitCode for an interrupted screenshot or benchmark.
    int Run(std::ostream& out, std::ostream& err);

    // The same run in three steps, for a loop the app does not own (a browser page's frame callback).
    // Set-up: the stores, the window, the renderer and the scene; the exit code when the game cannot start.
    std::optional<int> Start(std::ostream& err);
    // One frame of play; false once a quit was asked for (then Finish).
    bool Frame();
    // Tear-down after play (or the code a screenshot or benchmark returned): the last save, the recording,
    // the window. Returns the process exit code.
    int Finish(int code, std::ostream& err);
    // Whether a real (on-screen) window can be opened here, for `make play`.
    static bool CanOpenWindow();

private:
    // What set-up makes and tear-down lets go, in the order it is made.
    struct Live;

    // Play's own state: a lost focus pauses the run; a lost GL context pauses it and a restored one is drawn on
    // with new GPU objects.
    void BeginPlay();
    // Makes the renderer's GPU objects again after the GL context came back empty.
    void RebuildRenderer();
    // The renderer over the platform's context, with the scene's UI; false (and one line on err) when it fails.
    bool MakeView(Live& live, std::ostream& err) const;
    // What the first frame needs and no GL context makes: the forms' meshes, the glyph atlases, the pictures'
    // targets, the scene's assets and the scene itself. Runs while the window and its context are made.
    // windowSize: the size the window is asked for, which the pictures' cell is expected to follow.
    void PrepareWithoutGl(Live& live, std::pair<int, int> windowSize) const;
    // Lets go of a set-up that stopped half way; returns the code.
    std::optional<int> Stop(int code);
    int Screenshot(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                   std::ostream& out, std::ostream& err, Replay::ReplayKeeper* recording);

    int Bench(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view, std::ostream& out,
              std::ostream& err, std::unique_ptr<Render::IconRenderer>& icons);
    // Play hands the heap's free pages back after its first frame (the driver's compiles) and as each run starts.
    void TrimAfterSetUp();
    // Reads the window's events; true once a quit was asked for (the window closed, Ctrl-C, SIGTERM).
    static bool QuitAsked(Render::Platform& platform);
    int Interrupted(SceneSetup::GameRunner& runner, int framesDone, std::ostream& err) const;
    // Hands the window's keys and pointer events to the scene, whose screens map them through the key table.
    static void HandleKeys(SceneSetup::GameRunner& runner, Render::Platform& platform);
    // The form pictures' painter (none after a screenshot has painted them all), or none when it failed.
    std::optional<std::unique_ptr<Render::IconRenderer>> PrepareIcons(GameStartup& startup, Render::Platform& platform,
                                                                      Engine::MeshCatalogue& meshes,
                                                                      const std::vector<Engine::IconTarget>& targets,
                                                                      Render::GameView& view, std::ostream& err) const;
    // Screenshots and the benchmark draw into a hidden window.
    bool Offscreen() const { return _options.screenshot.has_value() || _options.benchFrames.has_value(); }
    int StopBeforeTheWindow(const std::string& problem, std::ostream& err) const;

    Options _options;
    std::chrono::steady_clock::time_point _started;
    std::unique_ptr<Live> _live;
};

}  // namespace Quillo::App
