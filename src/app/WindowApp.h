// Runs the game in an SDL window with OpenGL: play, offscreen screenshots and the frame benchmark.
#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>

#include "app/CommandLine.h"
#include "engine/InputBindings.h"

namespace Quillo::SceneSetup {
class GameRunner;
}
namespace Quillo::Render {
class Platform;
class GameView;
class IconRenderer;
}  // namespace Quillo::Render

namespace Quillo::App {

class WindowApp {
public:
    explicit WindowApp(const Options& options);
    ~WindowApp();

    // Returns the process exit code: 0, 1 when no window or GL context can be made, 2 for setup errors.
    int Run(std::ostream& out, std::ostream& err);
    // Whether a real (on-screen) window can be opened here, for `make play`.
    static bool CanOpenWindow();

private:
    int Play(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
             Render::IconRenderer* icons);
    int Screenshot(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view,
                   std::ostream& out, std::ostream& err);
    int Bench(SceneSetup::GameRunner& runner, Render::Platform& platform, Render::GameView& view, std::ostream& out,
              Render::IconRenderer* icons);
    // Keys the window answers itself until the screens take them: start or restart, form buttons.
    void HandleKeys(SceneSetup::GameRunner& runner, Render::Platform& platform);

    Options _options;
    // Until the screens read the table, the window maps keys to game actions itself.
    Engine::InputBindings _bindings;
    std::chrono::steady_clock::time_point _started;
};

}  // namespace Quillo::App
