// The quillo executable: parses the command line and runs the game in a window or headless.
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessApp.h"
#ifndef QUILLO_HEADLESS_ONLY
#include "app/WindowApp.h"
#endif

#if defined(__EMSCRIPTEN__) && !defined(QUILLO_HEADLESS_ONLY)
#include <emscripten/emscripten.h>

#include <memory>

namespace {

// The page's figures for its check: when the first frame ended (from navigation start) and the last frames'
// callback times in milliseconds.
// clang-format off
EM_JS(void, NoteFrame, (double milliseconds), {
    if (!Module.quilloFirstFrame) Module.quilloFirstFrame = performance.now();
    const times = Module.quilloFrameTimes || (Module.quilloFrameTimes = []);
    times.push(milliseconds);
    if (times.length > 3000) times.shift();
});
// clang-format on

// One frame of the page's loop. The loop owns the app from Start to Finish: it takes it back here to let it go.
void PageFrame(void* app) {
    auto* window = static_cast<Quillo::App::WindowApp*>(app);
    int code = 0;
    try {
        const double begin = emscripten_get_now();
        const bool goOn = window->Frame();
        NoteFrame(emscripten_get_now() - begin);
        if (goOn) return;
    } catch (const std::exception& error) {
        std::cerr << "quillo: unexpected error: " << error.what() << "\n";
        code = 2;
    }
    emscripten_cancel_main_loop();
    const std::unique_ptr<Quillo::App::WindowApp> owned(window);
    code = owned->Finish(code, std::cerr);
    std::cerr << "quillo: the game has stopped (" << code << ")\n";
}

// In a page the browser runs the frames: main sets the game up, hands it to the loop and returns.
int RunInPage(const Quillo::App::Options& options, std::chrono::steady_clock::time_point started) {
    auto app = std::make_unique<Quillo::App::WindowApp>(options, started);
    if (const auto stopped = app->Start(std::cerr)) return *stopped;
    emscripten_set_main_loop_arg(PageFrame, app.release(), 0, false);
    return 0;
}

}  // namespace
#endif

// started goes unused where the build runs headless only.
static int RunQuillo(int argc, char** argv, [[maybe_unused]] std::chrono::steady_clock::time_point started) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Quillo::App::ParseCommandLine(arguments);
    if (parsed.error) {
        std::cerr << *parsed.error << "\n";
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::cout << Quillo::App::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "quillo " << QUILLO_VERSION << "\n";
        return 0;
    }
#ifdef QUILLO_HEADLESS_ONLY
    // The headless build has no window to open.
    if (options.hasWindowQuery) return 1;
    if (!options.headless) {
        std::cerr << "quillo: this build runs headless only (--headless)\n";
        return 2;
    }
#else
    if (options.hasWindowQuery) return Quillo::App::WindowApp::CanOpenWindow() ? 0 : 1;
    if (!options.headless) {
#ifdef __EMSCRIPTEN__
        if (!options.screenshot && !options.benchFrames) return RunInPage(options, started);
#endif
        Quillo::App::WindowApp app(options, started);
        return app.Run(std::cout, std::cerr);
    }
#endif

    Quillo::App::HeadlessApp app(options);
    return app.Run(std::cout, std::cerr);
}

// The last resort: a failure nothing else handled ends the game with one line and exit code 2, not an abort.
int main(int argc, char** argv) {
    // The earliest point the game's own code sees: the frame benchmark times its first frame from here.
    const auto started = std::chrono::steady_clock::now();
    try {
        return RunQuillo(argc, argv, started);
    } catch (const std::exception& error) {
        std::string message = error.what();
        for (char& c : message)
            if (c == '\n' || c == '\r') c = ' ';
        std::cerr << "quillo: unexpected error: " << message << "\n";
    } catch (...) {
        std::cerr << "quillo: unexpected error\n";
    }
    return 2;
}
